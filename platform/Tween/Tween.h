#pragma once

#include <functional>
#include <memory>

#include "platform/Tween/Ease.h"
#include "platform/Tween/Easing.h"
#include "platform/Tween/Tweener.h"

namespace engine {

// One float animation from a start to an end value, stepped by the frame loop (see Tweens) or by the
// sequence it was put into. It waits its delay, then reports every eased value through its update
// callback and ends with the end value and its completion callback. Setters return the tween for
// chaining. Colour, vector and position tweens are float tweens from 0 to 1 underneath, whose update
// callback blends between their own two values.
class Tween final : public Tweener {
public:
    using UpdateFunction = std::function<void(float)>;

    static constexpr Ease DefaultEase = Ease::OutQuad;

    Tween(float from, float to, float duration, UpdateFunction onUpdate);
    // state lives as long as the tween: an update callback may point into it rather than carry it, which
    // keeps the callback small enough to allocate nothing.
    Tween(float from, float to, float duration, UpdateFunction onUpdate, std::shared_ptr<void> state);

    Tween& SetEase(Ease ease);
    // The back eases overshoot by overshoot (the default reaches about 10 % past the end).
    Tween& SetEase(Ease ease, float overshoot);
    Tween& SetDelay(float seconds);
    Tween& OnComplete(CompleteFunction onComplete);
    // With independentUpdate the tween runs on unscaled frame time, ignoring the time scale. A nested
    // tween follows its sequence's setting instead.
    Tween& SetUpdate(bool independentUpdate);
    // Ties the tween to an object: once the object is destroyed the tween is killed without completing.
    Tween& SetLink(const Object* target);
    // With autoKill off it is kept once complete, for Restart.
    Tween& SetAutoKill(bool autoKill);
    // Plays it loops times in all (below 0: endlessly); a yoyo runs every other pass back from the end
    // value to the start value, mirroring the ease. Set before it starts.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);

    float from() const { return _from; }
    float to() const { return _to; }
    float duration() const { return _duration; }
    float delay() const { return _delay; }
    Ease ease() const { return _ease; }
    float overshoot() const { return _overshoot; }
    // The last value reported (the start value before the first update).
    float value() const { return _value; }

private:
    float cycleDuration() const override { return _duration; }
    float leadTime() const override { return _delay; }
    void Evaluate(float elapsed) override;
    void Report(float value);

    float _from;
    float _to;
    float _duration;
    UpdateFunction _onUpdate;
    std::shared_ptr<void> _state;
    Ease _ease = DefaultEase;
    float _overshoot = Easing::DefaultOvershoot;
    float _delay = 0;
    float _value;
};

}  // namespace engine
