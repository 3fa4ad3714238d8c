#pragma once

#include <cstdint>

#include "platform/DateTime/DateTime.h"

namespace Keltonar::Vantrel {

// Unix epoch seconds, week and month starts and day differences. Pure; safe on any thread.
class DateTimeExtensions {
public:
    // Whole seconds since 1970-01-01 00:00:00 UTC of the value taken to UTC, truncated toward zero.
    static int64_t ToEpoch(const engine::DateTime& dateTime);
    // Throws std::out_of_range for seconds outside the years 1 to 9999.
    static engine::DateTime EpochToLocalDateTime(int64_t epoch);
    // Monday 00:00 (local) of the week holding the value's local day.
    static engine::DateTime StartOfWeek(const engine::DateTime& date);
    // The first of the value's local month at 00:00, kind unspecified.
    static engine::DateTime GetStartOfMonth(const engine::DateTime& date);
    // Date of dateTime minus date of other, in days; no time-zone conversion.
    static int32_t DayDiff(const engine::DateTime& dateTime, const engine::DateTime& other);
};

}  // namespace Keltonar::Vantrel
