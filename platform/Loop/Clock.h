#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Where the frame loop takes its time from.
class Clock {
public:
    virtual ~Clock() = default;
    // Waits, where the clock does, until the next frame is due; returns the length of the frame that ends.
    virtual double NextFrame() = 0;
    // Seconds since the clock started.
    virtual double realtime() const = 0;
};

// Every frame lasts the same step: deterministic, never reads the wall clock.
class FixedClock final : public Clock {
public:
    explicit FixedClock(double step = 1.0 / 60.0);
    double NextFrame() override;
    double realtime() const override;
    double step() const { return _step; }

private:
    double _step;
    int64_t _frames = 0;
};

// Wall-clock time, paced to a target frame rate (none when the rate is 0 or less).
class RealClock final : public Clock {
public:
    explicit RealClock(int targetFrameRate = 60);
    double NextFrame() override;
    double realtime() const override;
    void setTargetFrameRate(int rate) { _targetFrameRate = rate; }

private:
    using SteadyClock = std::chrono::steady_clock;
    SteadyClock::time_point _start;
    SteadyClock::time_point _lastFrame;
    int _targetFrameRate;
};

}  // namespace engine
