#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Async/CancellationToken.h"
#include "platform/Async/Task.h"
#include "platform/Math/Vector.h"
#include "platform/Tween/Sequence.h"
#include "platform/Tween/Tween.h"

namespace engine {

class AudioSource;
class CanvasGroup;
class Transform;

namespace ui {
class Graphic;
}  // namespace ui

// The running tweens and sequences, stepped once per frame in the post-late-update phase (after the
// behaviours' LateUpdate, before the end-of-frame destroys), in the order they were made. One made
// during a step starts on the next frame. A callback that throws is logged and its tweener (the whole
// sequence, for a nested one) killed. Main thread only.
class Tweens {
public:
    static constexpr const char* StepMarker = "engine.Tweens";

    // A running float tween; keep the handle to kill or inspect it.
    static std::shared_ptr<Tween> To(float from, float to, float duration, Tween::UpdateFunction onUpdate);
    // Colour and vector tweens: float tweens from 0 to 1 whose eased value blends the two ends per
    // channel (overshooting eases overshoot the ends too).
    static std::shared_ptr<Tween> ToColor(Color from, Color to, float duration,
                                          std::function<void(Color)> onUpdate);
    static std::shared_ptr<Tween> ToVector3(Vector3 from, Vector3 to, float duration,
                                            std::function<void(Vector3)> onUpdate);
    // Moves the transform's world (Move) or local (LocalMove) position to `to`, from where it is when the
    // move starts (after any delay, or when its sequence reaches it). Linked to the transform's object; a
    // missing transform kills it on its first step.
    static std::shared_ptr<Tween> Move(Transform* transform, Vector3 to, float duration);
    static std::shared_ptr<Tween> LocalMove(Transform* transform, Vector3 to, float duration);
    // Eases the transform's local scale to `to`, from the scale it has when the tween starts. Linked
    // like a move.
    static std::shared_ptr<Tween> Scale(Transform* transform, Vector3 to, float duration);
    // Shakes the local scale out by `punch` and back to where it started: vibrato swings over the
    // duration, each smaller than the one before (linearly down to none at the end), the swings back past
    // the start scaled by elasticity (0 to 1). Ends exactly on the starting scale. Linked like a move.
    static std::shared_ptr<Tween> PunchScale(Transform* transform, Vector3 punch, float duration,
                                             int vibrato = 10, float elasticity = 1.0f);
    // Eases the alpha of a graphic's colour, or of a canvas group, to `to` from its value when the tween
    // starts, keeping the colour. Linked to the target's object.
    static std::shared_ptr<Tween> Fade(ui::Graphic* graphic, float to, float duration);
    static std::shared_ptr<Tween> Fade(CanvasGroup* group, float to, float duration);
    // Moves the source's volume from `from` to `to`. Linked to the source component itself, so it stops
    // when the source goes; SetLink binds it to the lifetime of the component that drives it instead.
    static std::shared_ptr<Tween> AudioVolume(AudioSource* source, float from, float to, float duration);
    // An empty running sequence, to be filled before the next frame.
    static std::shared_ptr<engine::Sequence> Sequence();

    // A task that ends once the tweener has ended, completed or killed (at once for one already ended or
    // missing); it resumes in the Update tick after the frame step that ended it.
    static Task<void> AwaitCompletion(std::shared_ptr<Tweener> tweener, CancellationToken token = {});

    // Kills every running tween and sequence linked to the object (nested ones go with their sequence).
    static int Kill(const Object* target, bool complete = false);
    static void KillAll();
    // Running tweens and sequences, each sequence counting once.
    static int activeCount();

    // Appends the frame step; called by Runtime::Initialize.
    static void Install();
    // Advances every running tween and sequence by one frame.
    static void Step();
    // Forgets every tween without calling anything; called by Runtime::Shutdown.
    static void Reset();

private:
    class RunningList;
    friend class Tweener;

    static std::vector<Tweener*>& running();
    // Lists a new tweener, stepped from the next frame on.
    static void List(const std::shared_ptr<Tweener>& tweener);
    // Moves a restarted tweener to the back of the list, listing it again if it had left; its old place
    // is left empty until the next drop.
    static void Relist(Tweener& tweener);
    template <typename T>
    static std::shared_ptr<T> Run(std::shared_ptr<T> tweener) {
        List(tweener);
        return tweener;
    }
    // Takes the ended and nested tweeners off the list, unless a walk of it is under way.
    static void DropEnded();
};

}  // namespace engine
