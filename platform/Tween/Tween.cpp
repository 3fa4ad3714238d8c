/*
 * Turns elapsed time into an eased value and hands it to the update callback. The setters store
 * options or forward them to the base class, which calls Evaluate with the time in the current
 * pass; Evaluate takes off the delay, eases the rest and goes through Report.
 */
#include "platform/Tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Tween/Easing.h"

namespace engine {

Tween::Tween(float from, float to, float duration, UpdateFunction onUpdate)
    : Tween(from, to, duration, std::move(onUpdate), nullptr) {}

// std::max would let a NaN duration through, so that is turned into 0 first.
Tween::Tween(float from, float to, float duration, UpdateFunction onUpdate, std::shared_ptr<void> state)
    : _from(from),
      _to(to),
      _duration(std::isnan(duration) ? 0.0f : std::max(duration, 0.0f)),
      _onUpdate(std::move(onUpdate)),
      _state(std::move(state)),
      _value(from) {}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    _ease = ease;
    _overshoot = overshoot;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = std::isnan(seconds) ? 0.0f : std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::OnComplete(CompleteFunction onComplete) {
    SetOnCompleteFunction(std::move(onComplete));
    return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate) {
    SetIndependentUpdate(independentUpdate);
    return *this;
}

Tween& Tween::SetLink(const Object* target) {
    SetLinkTarget(target);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    SetAutoKillInternal(autoKill);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    SetLoopsInternal(loops, type);
    return *this;
}

void Tween::Evaluate(float elapsed) {
    // Only the first pass waits the delay.
    const float lead = completedLoops() == 0 ? _delay : 0.0f;
    if (elapsed < lead) return;
    const float run = elapsed - lead;
    const bool backward = playingBackward();
    if (run >= _duration) {
        // Taken as it is, since _from + (_to - _from) can miss _to by rounding.
        const float end = backward ? _from : _to;
        if (EndPass()) {
            Report(end);
            return;
        }
        // Comes before the last Report, so an update callback that calls Kill(true) finds the
        // tween ended and completion doesn't run twice.
        MarkComplete();
        Report(end);
        RunCompletion();
        return;
    }
    // _duration is above 0 here, as a zero one has already returned as ended.
    const float t = run / _duration;
    // From 0 to 10 with OutQuad, t = 0.5 reports 7.5; a backward pass at t = 0.25 eases 0.75 and
    // reports 9.375.
    Report(_from + (_to - _from) * Easing::Evaluate(_ease, backward ? 1.0f - t : t, _overshoot));
}

void Tween::Report(float value) {
    // Stored before the call, so a callback that reads value() sees the new one.
    _value = value;
    if (_onUpdate) _onUpdate(value);
}

}  // namespace engine
