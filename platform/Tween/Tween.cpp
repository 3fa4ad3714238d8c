#include "platform/Tween/Tween.h"

#include <algorithm>

#include "platform/Tween/Easing.h"

namespace engine {

Tween::Tween(float from, float to, float duration, UpdateFunction onUpdate)
    : _from(from),
      _to(to),
      _duration(std::max(duration, 0.0f)),
      _onUpdate(std::move(onUpdate)),
      _value(from) {}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::OnComplete(CompleteFunction onComplete) {
    _onComplete = std::move(onComplete);
    return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate) {
    _independentUpdate = independentUpdate;
    return *this;
}

Tween& Tween::SetLink(const Object* target) {
    _linked = true;
    _link = target;
    return *this;
}

void Tween::Kill(bool complete) {
    if (!_active) return;
    if (complete) {
        Finish();
        return;
    }
    _active = false;
}

void Tween::Advance(float deltaTime, float unscaledDeltaTime) {
    if (!_active) return;
    if (_linked && !_link) {
        _active = false;
        return;
    }
    _elapsed += _independentUpdate ? unscaledDeltaTime : deltaTime;
    if (_elapsed < _delay) return;
    const float run = _elapsed - _delay;
    if (run >= _duration) {
        Finish();
        return;
    }
    const float eased = Easing::Evaluate(_ease, run / _duration);
    Report(_from + (_to - _from) * eased);
}

void Tween::Report(float value) {
    _value = value;
    if (_onUpdate) _onUpdate(value);
}

void Tween::Finish() {
    // Inactive first, so a callback that kills or inspects the tween sees it ended.
    _active = false;
    _complete = true;
    // Keep this tween alive through its callbacks, which may drop the last handle.
    const auto self = weak_from_this().lock();
    Report(_to);
    if (_onComplete) _onComplete();
}

}  // namespace engine
