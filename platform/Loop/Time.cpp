#include "platform/Loop/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::setTimeScale(float scale) {
    _timeScale = std::isfinite(scale) ? std::max(0.0f, scale) : 1.0f;
}

void Time::setMaximumDeltaTime(float seconds) {
    if (std::isfinite(seconds) && seconds > 0) _maximumDeltaTime = seconds;
}

void Time::BeginFrame(double unscaledDelta, double realtime) {
    // Only game time is clipped, so one long stall does not make everything jump; unscaled time is real.
    const double step = std::max(0.0, unscaledDelta);
    ++_frameCount;
    _unscaledDeltaTime = step;
    _unscaledTime += step;
    _deltaTime = std::min(step, static_cast<double>(_maximumDeltaTime)) * _timeScale;
    _time += _deltaTime;
    _realtime = realtime;
}

void Time::Reset() {
    _time = _deltaTime = _unscaledTime = _unscaledDeltaTime = _realtime = 0;
    _frameCount = 0;
    _timeScale = 1.0f;
    _maximumDeltaTime = 1.0f / 3.0f;
}

}  // namespace engine
