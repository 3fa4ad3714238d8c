#pragma once

namespace engine {

// Whether a date-time is in UTC, in the device's time zone, or in neither (treated as UTC when converted
// to local time and as local time when converted to UTC).
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

}  // namespace engine
