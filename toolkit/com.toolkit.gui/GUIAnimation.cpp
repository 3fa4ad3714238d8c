/*
 * Scales a transform between zero and its starting size over duration, driven by Update or by a
 * coroutine. PlayGUIAnimation chooses the driver and records the starting scale; Apply and Finish
 * serve both.
 */
#include "toolkit/com.toolkit.gui/GUIAnimation.h"

#include <algorithm>
#include <array>

#include "platform/Async/Waits.h"
#include "platform/Core/Transform.h"
#include "platform/Loop/Time.h"

namespace Toolkit::GUI {

void GUIAnimation::PlayGUIAnimation(const GUIParameters& parameters) {
    const std::array<bool*, 3> flags{&isReverseAnim, &isResetPos, &isPlayCoroutine};
    std::size_t next = 0;
    for (std::size_t i = 0; i < parameters.size() && i < flags.size(); ++i) {
        // A value that is not a bool is skipped without using up a flag: {true, 5, false} sets
        // isReverseAnim and then isResetPos.
        if (const bool* value = std::any_cast<bool>(&parameters[i])) *flags[next++] = *value;
    }
    // Ended before the scale is read, or a half-grown size would become the new starting scale.
    if (_playing) ForceEndAnim();
    _startScale = transform()->localScale();
    _elapsed = 0;
    _playing = true;
    _byRoutine = isPlayCoroutine;
    Apply(0);
    if (_byRoutine) _routine = StartCoroutine([this] { return Run(); });
}

void GUIAnimation::ForceEndAnim() {
    if (!_playing) return;
    if (_byRoutine) _routine.Stop();
    Finish();
}

void GUIAnimation::Update() {
    if (!_playing || _byRoutine) return;
    _elapsed += engine::Time::deltaTime();
    // Checked before the division below, so a duration of zero finishes here.
    if (_elapsed >= duration) {
        Finish();
        return;
    }
    Apply(_elapsed / duration);
}

engine::Task<void> GUIAnimation::Run() {
    while (_elapsed < duration) {
        co_await engine::NextFrame();
        _elapsed += engine::Time::deltaTime();
        Apply(std::min(_elapsed / duration, 1.0f));
    }
    Finish();
}

void GUIAnimation::Apply(float progress) {
    const float grown = isReverseAnim ? 1 - progress : progress;
    transform()->setLocalScale(_startScale * grown);
}

void GUIAnimation::Finish() {
    _playing = false;
    if (isResetPos)
        transform()->setLocalScale(_startScale);
    else
        Apply(1);
}

}  // namespace Toolkit::GUI
