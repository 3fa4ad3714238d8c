/*
 * Holds a duration as one signed tick count, from which components and totals are computed on
 * request. Constructors and factories reduce their units to ticks, so equal durations compare
 * equal however they were built.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed duration in 100-nanosecond ticks.
class TimeSpan {
public:
    // The constants are 64-bit, so multiplying an int32_t count by one of them is done in 64 bits.
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    // Parts are not limited to their usual range: 90 minutes simply become an hour and a half.
    constexpr TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
        : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    // A fourth argument shifts the meaning of the first: (1, 2, 3) starts with hours, (1, 2, 3, 4)
    // with days.
    constexpr TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds,
                       int32_t milliseconds = 0)
        : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                 seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return _ticks; }
    // Whole components, truncated toward zero like the totals they come from.
    constexpr int32_t Days() const { return static_cast<int32_t>(_ticks / TicksPerDay); }
    // A negative span has negative components: -90 minutes gives Hours -1 and Minutes -30.
    constexpr int32_t Hours() const { return static_cast<int32_t>(_ticks / TicksPerHour % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>(_ticks / TicksPerMinute % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>(_ticks / TicksPerSecond % 60); }
    constexpr int32_t Milliseconds() const {
        return static_cast<int32_t>(_ticks / TicksPerMillisecond % 1000);
    }

    // The totals are exact in the tick count only up to 2^53 ticks, about 28 years; beyond that
    // the last ticks may be rounded.
    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    // Arithmetic is not range-checked; operands must keep the result within int64_t.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    // Defaulting this also provides ==.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t _ticks = 0;
};

}  // namespace engine
