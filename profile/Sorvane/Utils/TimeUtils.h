#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/DateTime/DateTime.h"

namespace Sorvane::Utils {

// Day and cycle arithmetic on 32-bit Unix seconds, read as UTC. Intermediate values are 64-bit, so no input
// overflows; results that leave the 32-bit range are clamped to it.
class TimeUtils {
public:
    static constexpr int64_t SecondsPerDay = 86400;

    static engine::DateTime ToDateTime(int32_t seconds);
    // Midnight (UTC) of the instant's date.
    static engine::DateTime ToDate(int32_t seconds);
    static std::string ToTimeString(int32_t seconds, std::string_view format);

    // The UTC date of now is later than the UTC date of last.
    static bool IsNewDay(int32_t now, int32_t last);
    // Whole UTC dates from last's to now's; negative when now's date is earlier.
    static int32_t GetDayDifference(int32_t now, int32_t last);

    // The cycle length is 64-bit so that a length worked out from hours reaches here whole.
    static bool IsNewCycle(int32_t now, int32_t last, int64_t cycleSeconds);
    // Seconds from now to the start of the cycle after the one holding last, cycles being aligned to
    // multiples of cycleSeconds from the epoch. A cycle of 0 gives -now (every moment starts a cycle);
    // a cycle of -1 gives last - 1 - now.
    static int32_t GetRemainingSecondsToNextCycle(int32_t now, int32_t last, int64_t cycleSeconds);

    // now rounded toward zero to a multiple of a day.
    static int32_t GetDayStart(int32_t now);
    static int32_t GetDayEnd(int32_t now);

private:
    static int64_t RemainingSeconds(int32_t now, int32_t last, int64_t cycleSeconds);
    static int64_t DayNumber(int32_t seconds);
};

}  // namespace Sorvane::Utils
