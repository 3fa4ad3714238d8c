/*
 * Supplies frame times in two ways: FixedClock counts frames of a constant step, independent of
 * real time, while RealClock measures the time between NextFrame calls and can sleep to hold a
 * target rate.
 */
#include "platform/Loop/Clock.h"

#include <thread>

namespace engine {

// A step that is zero, negative or NaN becomes 1/60 second.
FixedClock::FixedClock(double step) : _step(step > 0 ? step : 1.0 / 60.0) {}

double FixedClock::NextFrame() {
    ++_frames;
    return _step;
}

// Counted in whole frames so that long runs do not drift.
double FixedClock::realtime() const {
    return static_cast<double>(_frames) * _step;
}

RealClock::RealClock(int targetFrameRate)
    : _start(SteadyClock::now()), _lastFrame(_start), _targetFrameRate(targetFrameRate) {}

double RealClock::NextFrame() {
    if (_targetFrameRate > 0) {
        const auto due = _lastFrame + std::chrono::duration_cast<SteadyClock::duration>(
                                          std::chrono::duration<double>(1.0 / _targetFrameRate));
        std::this_thread::sleep_until(due);
    }
    const auto now = SteadyClock::now();
    const double delta = std::chrono::duration<double>(now - _lastFrame).count();
    // The next deadline counts from this moment, so lost time is not made up: at 50 frames per
    // second, a frame that took 30 ms is followed by one due 20 ms later.
    _lastFrame = now;
    return delta;
}

double RealClock::realtime() const {
    return std::chrono::duration<double>(SteadyClock::now() - _start).count();
}

}  // namespace engine
