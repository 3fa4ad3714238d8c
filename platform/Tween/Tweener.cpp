#include "platform/Tween/Tweener.h"

#include <cmath>
#include <limits>

#include "platform/Log/Debug.h"
#include "platform/Tween/Tweens.h"

namespace engine {
namespace {

// Frame times summed in float drift from the pass lengths summed alongside; a pass within this of its end
// has ended.
constexpr float kPassSlack = 1e-4f;

}  // namespace

float Tweener::fullDuration() const {
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return leadTime() + cycleDuration() * static_cast<float>(_loops);
}

void Tweener::Kill(bool complete) {
    if (!_active) {
        // A kept one that completed or was rewound can't be restarted from now on.
        _killed = true;
        return;
    }
    if (!complete || (_linked && !_link)) {
        Stop();
        return;
    }
    // Keep this tweener alive through its callbacks, which may drop the last handle.
    const auto self = weak_from_this().lock();
    // The pass under way becomes the last one and runs to its end.
    if (_loops != 1) _loops = _completedLoops + 1;
    const float passEnd = (_completedLoops == 0 ? leadTime() : 0.0f) + cycleDuration();
    _elapsed = _passStart + passEnd;
    _atStart = false;
    Evaluate(passEnd);
}

void Tweener::Advance(float deltaTime, float unscaledDeltaTime) {
    // Keep this tweener alive through its callbacks, which may drop the last handle.
    const auto self = weak_from_this().lock();
    StepFrame(deltaTime, unscaledDeltaTime);
}

void Tweener::StepFrame(float deltaTime, float unscaledDeltaTime) {
    if (_nested) return;
    DriveTo(_elapsed + (_independentUpdate ? unscaledDeltaTime : deltaTime));
}

void Tweener::SetLinkTarget(const Object* target) {
    _linked = true;
    _link = target;
}

void Tweener::SetLoopsInternal(int loops, LoopType type) {
    if (!_active || _elapsed > 0) {
        Debug::LogError("[Tweens] loops can't change once a tweener has started or ended");
        return;
    }
    _loops = loops < 0 ? EndlessLoops : std::max(loops, 1);
    _loopType = type;
}

bool Tweener::EndPass() {
    if (_loops >= 0 && _completedLoops + 1 >= _loops) return false;
    _passEnded = true;
    return true;
}

void Tweener::MarkComplete() {
    _active = false;
    _complete = true;
}

void Tweener::RunCompletion() {
    if (_onComplete) _onComplete();
}

void Tweener::DriveTo(float elapsed) {
    if (!_active) return;
    if (_linked && !_link) {
        Stop();
        return;
    }
    _elapsed = elapsed;
    _atStart = false;
    if (_loops == 1) {
        Evaluate(elapsed);
        return;
    }
    DriveLoops(elapsed);
}

void Tweener::DriveLoops(float elapsed) {
    while (_active) {
        const float passLength = (_completedLoops == 0 ? leadTime() : 0.0f) + cycleDuration();
        float local = elapsed - _passStart;
        if (std::abs(local - passLength) <= kPassSlack) local = passLength;
        _passEnded = false;
        Evaluate(local);
        if (!_passEnded || !_active) return;
        ++_completedLoops;
        _passStart += passLength;
        OnRewind();
        // The next pass shows itself once time has run into it; an empty pass would loop within one step
        // for ever, so it takes one step each.
        if (!(passLength > 0) || local - passLength <= kPassSlack) return;
    }
}

void Tweener::Restart() {
    if (_nested || IsKilled()) return;
    // One just rewound is there already, only stopped.
    if (_atStart) {
        _active = true;
    } else {
        ReturnToStart(false);
    }
    Tweens::Relist(*this);
}

void Tweener::Rewind() {
    if (_nested || IsKilled()) return;
    ReturnToStart(false);
    // Off the running list at its next drop; a Restart lists it again.
    _active = false;
}

void Tweener::ReturnToStart(bool mirrored) {
    _active = true;
    _complete = false;
    _elapsed = 0;
    _completedLoops = 0;
    _passStart = 0;
    _passEnded = false;
    _mirrored = mirrored;
    OnRewind();
    _atStart = !mirrored;
}

void Tweener::Stop() {
    _active = false;
    _killed = true;
    OnKilled();
}

}  // namespace engine
