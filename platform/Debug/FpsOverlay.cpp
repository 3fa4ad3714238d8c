#include "platform/Debug/FpsOverlay.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/Loop/Time.h"

namespace engine {

std::string FpsOverlay::text() const {
    return fmt::format("{} FPS", static_cast<int32_t>(std::lround(_currentFps)));
}

void FpsOverlay::OnEnable() {
    // A hidden overlay measured nothing: start over so a stall while hidden does not show up as a low.
    _currentFps = 0.0f;
    _minFps = 0.0f;
    _maxFps = 0.0f;
    _windowSeconds = 0.0f;
    _windowFrames = 0;
}

void FpsOverlay::Update() {
    _windowSeconds += Time::unscaledDeltaTime();
    ++_windowFrames;
    if (_windowSeconds < sampleSeconds || _windowSeconds <= 0.0f) return;
    _currentFps = static_cast<float>(_windowFrames) / _windowSeconds;
    const bool first = _minFps == 0.0f && _maxFps == 0.0f;
    _minFps = first ? _currentFps : std::min(_minFps, _currentFps);
    _maxFps = first ? _currentFps : std::max(_maxFps, _currentFps);
    _windowSeconds = 0.0f;
    _windowFrames = 0;
}

}  // namespace engine
