#pragma once

#include <functional>
#include <memory>

#include "platform/Core/Ref.h"

namespace engine {

class Sequence;

// What the frame loop steps: a single tween or a sequence of them. It runs from its start to its full
// duration, then completes; killed, it stops where it is. A tweener put into a sequence is nested: from
// then on only that sequence drives it, on the sequence's own timeline. Holders keep std::shared_ptr
// handles; the running list keeps its own, so dropping a handle does not stop a tweener.
class Tweener : public std::enable_shared_from_this<Tweener> {
public:
    using CompleteFunction = std::function<void()>;

    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;
    virtual ~Tweener() = default;

    // Stops it; with complete, it first runs to its end (end values and every callback still due).
    // A tweener whose linked object is gone is only stopped, so nothing writes to a destroyed object.
    void Kill(bool complete = false);

    // Still running (not yet started, waiting a delay or animating).
    bool IsActive() const { return _active; }
    bool IsComplete() const { return _complete; }
    bool IsLinkedTo(const Object* target) const { return _linked && target && _link.get() == target; }
    bool independentUpdate() const { return _independentUpdate; }
    // Driven by a sequence rather than by the frame loop.
    bool isNested() const { return _nested; }
    // Seconds run so far, delay included; a nested tweener counts on its sequence's timeline.
    float elapsed() const { return _elapsed; }
    // Seconds from the start to the end, delay included.
    virtual float fullDuration() const = 0;

    // Advances by one frame of deltaTime (scaled) or unscaledDeltaTime; called by Tweens. A nested
    // tweener ignores it.
    void Advance(float deltaTime, float unscaledDeltaTime);

protected:
    Tweener() = default;

    void SetOnCompleteFunction(CompleteFunction onComplete) { _onComplete = std::move(onComplete); }
    void SetLinkTarget(const Object* target);
    void SetIndependentUpdate(bool independentUpdate) { _independentUpdate = independentUpdate; }

    // Shows the state at `elapsed` seconds from the start, forwards only; at or past fullDuration() it
    // calls Finish.
    virtual void Evaluate(float elapsed) = 0;
    // Called once when it is killed without completing.
    virtual void OnKilled() {}
    // Ends as completed: inactive first, so a callback that kills or inspects it sees it ended, then the
    // completion callback. A kind with end values to show does so between the two halves.
    void Finish() {
        MarkComplete();
        RunCompletion();
    }
    void MarkComplete();
    void RunCompletion();

private:
    friend class Sequence;

    // Moves to `elapsed` unless it has ended or lost its linked object.
    void DriveTo(float elapsed);
    void Stop();

    CompleteFunction _onComplete;
    float _elapsed = 0;
    bool _independentUpdate = false;
    bool _linked = false;
    Ref<const Object> _link;
    bool _nested = false;
    bool _active = true;
    bool _complete = false;
};

}  // namespace engine
