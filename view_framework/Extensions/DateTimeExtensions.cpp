/*
 * Converts between engine date values and epoch seconds and finds calendar boundaries, working on
 * tick counts and whole days. The week and month helpers convert to local time first, so the
 * boundary belongs to the local day.
 */
#include "view_framework/Extensions/DateTimeExtensions.h"

#include <stdexcept>

namespace Keltonar::Vantrel {

using engine::DateTime;
using engine::TimeSpan;

int64_t DateTimeExtensions::ToEpoch(const DateTime& dateTime) {
    // Integer division truncates toward zero, also before 1970.
    return (dateTime.ToUniversalTime().Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

DateTime DateTimeExtensions::EpochToLocalDateTime(int64_t epoch) {
    // Checked before the multiplication: a far epoch's tick count does not fit 64 bits.
    constexpr int64_t kLatest = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    constexpr int64_t kEarliest = -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond;
    if (epoch < kEarliest || epoch > kLatest)
        throw std::out_of_range("The epoch seconds lie outside the range of 0001-01-01 to 9999-12-31.");
    return DateTime::UnixEpoch().AddTicks(epoch * TimeSpan::TicksPerSecond).ToLocalTime();
}

DateTime DateTimeExtensions::StartOfWeek(const DateTime& date) {
    const DateTime local = date.ToLocalTime();
    // Days since Monday, with Sunday counted as 0: Monday gives (1 + 6) % 7 = 0, Sunday gives (0 +
    // 6) % 7 = 6.
    const int back = (static_cast<int>(local.DayOfWeek()) + 6) % 7;
    return local.AddDays(-back).Date();
}

DateTime DateTimeExtensions::GetStartOfMonth(const DateTime& date) {
    const DateTime local = date.ToLocalTime();
    return DateTime(local.Year(), local.Month(), 1);
}

int32_t DateTimeExtensions::DayDiff(const DateTime& dateTime, const DateTime& other) {
    // Times of day are dropped before subtracting, so 00:05 against 23:55 of the previous day
    // gives 1, not 0.
    return static_cast<int32_t>((dateTime.Date().Ticks() - other.Date().Ticks()) / TimeSpan::TicksPerDay);
}

}  // namespace Keltonar::Vantrel
