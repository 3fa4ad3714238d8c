#pragma once

#include <functional>
#include <memory>

#include "platform/Core/Ref.h"
#include "platform/Tween/Ease.h"

namespace engine {

// One float animation from a start to an end value, stepped by the frame loop (see Tweens). It waits its
// delay, then reports every eased value through its update callback and ends with the end value and its
// completion callback. Setters return the tween for chaining; holders keep a std::shared_ptr as the handle.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using UpdateFunction = std::function<void(float)>;
    using CompleteFunction = std::function<void()>;

    static constexpr Ease DefaultEase = Ease::OutQuad;

    Tween(float from, float to, float duration, UpdateFunction onUpdate);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(CompleteFunction onComplete);
    // With independentUpdate the tween runs on unscaled frame time, ignoring the time scale.
    Tween& SetUpdate(bool independentUpdate);
    // Ties the tween to an object: once the object is destroyed the tween is killed without completing.
    Tween& SetLink(const Object* target);

    // Stops the tween; with complete, it first jumps to the end value and runs its completion.
    void Kill(bool complete = false);

    // Still running (waiting its delay or animating).
    bool IsActive() const { return _active; }
    bool IsComplete() const { return _complete; }
    bool IsLinkedTo(const Object* target) const { return _linked && target && _link.get() == target; }
    float from() const { return _from; }
    float to() const { return _to; }
    float duration() const { return _duration; }
    float delay() const { return _delay; }
    Ease ease() const { return _ease; }
    bool independentUpdate() const { return _independentUpdate; }
    // Seconds run so far, delay included.
    float elapsed() const { return _elapsed; }
    // The last value reported (the start value before the first update).
    float value() const { return _value; }

    // Advances by one frame of deltaTime (scaled) or unscaledDeltaTime; called by Tweens.
    void Advance(float deltaTime, float unscaledDeltaTime);

private:
    void Report(float value);
    void Finish();

    float _from;
    float _to;
    float _duration;
    UpdateFunction _onUpdate;
    CompleteFunction _onComplete;
    Ease _ease = DefaultEase;
    float _delay = 0;
    float _elapsed = 0;
    float _value;
    bool _independentUpdate = false;
    bool _linked = false;
    Ref<const Object> _link;
    bool _active = true;
    bool _complete = false;
};

}  // namespace engine
