#include "platform/Tween/Tweener.h"

namespace engine {

void Tweener::Kill(bool complete) {
    if (!_active) return;
    if (!complete || (_linked && !_link)) {
        Stop();
        return;
    }
    // Keep this tweener alive through its callbacks, which may drop the last handle.
    const auto self = weak_from_this().lock();
    _elapsed = fullDuration();
    Evaluate(_elapsed);
}

void Tweener::Advance(float deltaTime, float unscaledDeltaTime) {
    if (_nested) return;
    DriveTo(_elapsed + (_independentUpdate ? unscaledDeltaTime : deltaTime));
}

void Tweener::SetLinkTarget(const Object* target) {
    _linked = true;
    _link = target;
}

void Tweener::MarkComplete() {
    _active = false;
    _complete = true;
}

void Tweener::RunCompletion() {
    // Keep this tweener alive through its callback, which may drop the last handle.
    const auto self = weak_from_this().lock();
    if (_onComplete) _onComplete();
}

void Tweener::DriveTo(float elapsed) {
    if (!_active) return;
    if (_linked && !_link) {
        Stop();
        return;
    }
    _elapsed = elapsed;
    Evaluate(elapsed);
}

void Tweener::Stop() {
    _active = false;
    OnKilled();
}

}  // namespace engine
