#include "profile/Sorvane/Utils/TimeUtils.h"

#include <algorithm>

#include "platform/DateTime/TimeSpan.h"
#include "profile/Sorvane/Utils/CountExtensions.h"

namespace Sorvane::Utils {

engine::DateTime TimeUtils::ToDateTime(int32_t seconds) {
    return engine::DateTime(
        engine::DateTime::UnixEpochTicks + int64_t{seconds} * engine::TimeSpan::TicksPerSecond,
        engine::DateTimeKind::Utc);
}

engine::DateTime TimeUtils::ToDate(int32_t seconds) {
    return ToDateTime(seconds).Date();
}

std::string TimeUtils::ToTimeString(int32_t seconds, std::string_view format) {
    return ToDateTime(seconds).ToString(format);
}

bool TimeUtils::IsNewDay(int32_t now, int32_t last) {
    return DayNumber(now) > DayNumber(last);
}

int32_t TimeUtils::GetDayDifference(int32_t now, int32_t last) {
    return static_cast<int32_t>(DayNumber(now) - DayNumber(last));
}

bool TimeUtils::IsNewCycle(int32_t now, int32_t last, int64_t cycleSeconds) {
    return RemainingSeconds(now, last, cycleSeconds) <= 0;
}

int32_t TimeUtils::GetRemainingSecondsToNextCycle(int32_t now, int32_t last, int64_t cycleSeconds) {
    return CountExtensions::Saturate(RemainingSeconds(now, last, cycleSeconds));
}

int32_t TimeUtils::GetDayStart(int32_t now) {
    // Truncating division: negative times round toward zero, not down.
    return static_cast<int32_t>(now / SecondsPerDay * SecondsPerDay);
}

int32_t TimeUtils::GetDayEnd(int32_t now) {
    return CountExtensions::Saturate(int64_t{GetDayStart(now)} + SecondsPerDay);
}

int64_t TimeUtils::RemainingSeconds(int32_t now, int32_t last, int64_t cycleSeconds) {
    // Beyond 2^40 seconds every result leaves the 32-bit range with the same sign, so bounding the cycle
    // there changes no clamped result and keeps the sum below from overflowing.
    constexpr int64_t kCycleBound = int64_t{1} << 40;
    const int64_t cycle = std::clamp(cycleSeconds, -kCycleBound, kCycleBound);
    // The remainder keeps the sign of last; a cycle of 0 leaves last whole.
    const int64_t remainder = cycle == 0 ? int64_t{last} : int64_t{last} % cycle;
    return int64_t{last} + cycle - int64_t{now} - remainder;
}

int64_t TimeUtils::DayNumber(int32_t seconds) {
    // Floor division: a time before the epoch belongs to the date it falls on.
    const int64_t value = seconds;
    return value >= 0 ? value / SecondsPerDay : -((-value + SecondsPerDay - 1) / SecondsPerDay);
}

}  // namespace Sorvane::Utils
