/*
 * Turns tick counts into calendar fields, text and time zone conversions, and back. Calendar work
 * goes through a day number counted from 0001-01-01: one helper makes it from year, month and day,
 * another splits it again, and the time of day is the remainder of ticks within the day.
 * Arithmetic ends in a constructor that rejects ticks outside years 1 to 9999, whereas zone
 * conversions clamp to that range instead. Formatting and parsing walk their text with a cursor
 * that small helpers advance. The zone is read anew from the C library for each lookup, so no zone
 * state is kept here.
 */
#include "platform/DateTime/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

// Rounds toward negative infinity, where plain division truncates toward zero: FloorDiv(-1, 400)
// is -1, not 0. This keeps the remainder non-negative for a positive divisor, on which the era,
// month and Unix second computations below depend.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Days since 0001-01-01 of a proleptic Gregorian date (H. Hinnant's civil-day algorithm, shifted).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end of a year.
    year -= month <= 2;
    const int64_t era = FloorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before month m: 0 for March, 31 for
    // April, 61 for May. For 0001-01-01 the shifted month is 10 and the result 306, which the
    // final subtraction turns into day 0.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr int64_t kDaysTo0001 = 306;  // 0000-03-01 to 0001-01-01
    return era * 146097 + dayOfEra - kDaysTo0001;
}

struct CivilDate {
    int32_t year;
    int32_t month;
    int32_t day;
};

// Inverse of DaysFromCivil, using the same March-based years and 400-year eras of 146097 days. Day
// 0 becomes 306 after the shift, which is shifted month 10, day 1, and so 0001-01-01.
CivilDate CivilFromDays(int64_t days) {
    days += 306;
    const int64_t era = FloorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days so that a division by 365 gives the year. The last term matters only
    // on the final day of an era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would
    // give 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // January and February were counted with the previous March-based year, so they get the year
    // back.
    const int64_t year = yearOfEra + era * 400 + (month <= 2);
    return {static_cast<int32_t>(year), static_cast<int32_t>(month), static_cast<int32_t>(day)};
}

int64_t CheckedTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw std::out_of_range("The date-time is outside the range of 0001-01-01 to 9999-12-31.");
    return ticks;
}

// Midnight of a valid date in ticks. The month is tested before DaysInMonth is called, so a bad
// month is reported with the message here rather than the one there.
int64_t DateTicks(int32_t year, int32_t month, int32_t day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month))
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    return DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay;
}

// Ticks since midnight. Second 60 is rejected, so leap seconds cannot be represented, and the
// result always stays below one day.
int64_t TimeTicks(int32_t hour, int32_t minute, int32_t second, int32_t millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range(
            "Hour, Minute, Second and Millisecond parameters describe an un-representable "
            "DateTime.");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

// Used by the zone conversions, so that a value close to either end of the range saturates there
// instead of throwing when the offset pushes it over.
int64_t ClampTicks(int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

// The local time zone at a UTC instant: its offset from UTC and whether daylight saving time is on.
struct LocalZone {
    int64_t offsetTicks = 0;
    bool daylight = false;
};

// Accepts ticks outside the DateTime range too, since ToUniversalTime passes candidates it has not
// clamped. The tzset call picks up a changed TZ, which localtime_r need not do by itself.
LocalZone LocalZoneAt(int64_t utcTicks) {
    ::tzset();
    // Floored, so an instant half a second before 1970 belongs to second -1 and not to second 0.
    const std::time_t seconds = FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond);
    std::tm local{};
    // A failed lookup counts as UTC without daylight saving time.
    if (!::localtime_r(&seconds, &local)) return {};
    return {static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond, local.tm_isdst > 0};
}

// Length of the run of equal characters starting at `at`; at least 1 when `at` is inside the
// format.
int CountRepeats(std::string_view format, std::size_t at) {
    std::size_t end = at;
    while (end < format.size() && format[end] == format[at])
        ++end;
    return static_cast<int>(end - at);
}

// Reads exactly `count` digits, with no sign or spaces. The cursor and `out` change only on
// success.
bool ReadDigits(std::string_view text, std::size_t& at, int count, int32_t& out) {
    if (at + count > text.size()) return false;
    int32_t value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    at += count;
    out = value;
    return true;
}

// A number in at least width digits (1 or 2).
std::string Padded(int64_t value, int width) {
    return width <= 1 ? fmt::format("{}", value) : fmt::format("{:0{}}", value, width);
}

// Steps over `c` if it is next, otherwise leaves the cursor in place.
bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(CheckedTicks(ticks)), _kind(kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind)
    : _ticks(DateTicks(year, month, day)), _kind(kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

// Both parts are validated on their own, and a valid date plus less than a day cannot pass
// MaxTicks, so the sum needs no further check.
DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : _ticks(DateTicks(year, month, day) + TimeTicks(hour, minute, second, millisecond)), _kind(kind) {}

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A ratio of 1/10,000,000 second is one tick; finer clock digits are cut off.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return DateTime(UnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

bool DateTime::IsLeapYear(int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Checks the month because it indexes the table, but takes any year. AddMonths relies on the
// result to clamp the day.
int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int32_t DateTime::Year() const {
    return CivilFromDays(_ticks / TimeSpan::TicksPerDay).year;
}

int32_t DateTime::Month() const {
    return CivilFromDays(_ticks / TimeSpan::TicksPerDay).month;
}

int32_t DateTime::Day() const {
    return CivilFromDays(_ticks / TimeSpan::TicksPerDay).day;
}

// The return type is written with its namespace in the cast because inside the class the plain
// name means this method. The day number of 1970-01-01 is 719162, and 719163 % 7 = 4, Thursday.
DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

// Counted from 1, so December 31 gives 365, or 366 in a leap year.
int32_t DateTime::DayOfYear() const {
    const int64_t days = _ticks / TimeSpan::TicksPerDay;
    return static_cast<int32_t>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Written so that neither test can overflow, even for the extreme counts.
    if ((ticks > 0 && _ticks > MaxTicks - ticks) || (ticks < 0 && _ticks + ticks < 0))
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    return DateTime(_ticks + ticks, _kind);
}

// The fractional Add methods first round to whole ticks in TimeSpan. An amount too large for a
// TimeSpan throws std::overflow_error there, before AddTicks tests the date range.
DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return Add(TimeSpan::FromMilliseconds(milliseconds));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return Add(TimeSpan::FromSeconds(seconds));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return Add(TimeSpan::FromMinutes(minutes));
}
DateTime DateTime::AddHours(double hours) const {
    return Add(TimeSpan::FromHours(hours));
}
DateTime DateTime::AddDays(double days) const {
    return Add(TimeSpan::FromDays(days));
}

DateTime DateTime::AddMonths(int32_t months) const {
    const CivilDate date = CivilFromDays(_ticks / TimeSpan::TicksPerDay);
    // Months counted from year 0, in 64 bits so that an extreme argument cannot overflow.
    // 2024-01-31 plus one month is index 24289, which splits into year 2024 and month 2, and the
    // day is clamped from 31 to 29.
    const int64_t monthIndex = static_cast<int64_t>(date.year) * 12 + (date.month - 1) + months;
    const int64_t year = FloorDiv(monthIndex, 12);
    const int32_t month = static_cast<int32_t>(monthIndex - year * 12) + 1;
    // Must come before the year is narrowed to 32 bits below.
    if (year < 1 || year > 9999)
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    const int32_t day = std::min(date.day, DaysInMonth(static_cast<int32_t>(year), month));
    return DateTime(DateTicks(static_cast<int32_t>(year), month, day) + _ticks % TimeSpan::TicksPerDay,
                    _kind);
}

// Goes through AddMonths, so February 29 becomes February 28 when the target year is not a leap
// year.
DateTime DateTime::AddYears(int32_t years) const {
    // Bounded first, so the month count cannot overflow.
    if (years < -10000 || years > 10000) throw std::out_of_range("Years value must be between +/-10000.");
    return AddMonths(years * 12);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(_ticks + LocalZoneAt(_ticks).offsetTicks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The zone's offsets a day either side cover any change of offset near this wall-clock time. An offset
    // fits when the instant it gives shows this wall-clock time. A time the clocks passed twice takes
    // standard time, and so does one they skipped, whatever the C library's own guess would be.
    const LocalZone before = LocalZoneAt(ClampTicks(_ticks - TimeSpan::TicksPerDay));
    const LocalZone after = LocalZoneAt(ClampTicks(_ticks + TimeSpan::TicksPerDay));
    std::optional<int64_t> utc;
    for (const LocalZone& zone : {before, after}) {
        // Example with offsets of +1 h in winter and +2 h in summer: 02:30 on the night the clocks
        // go back fits both as 00:30 and as 01:30 UTC, and the standard time one, 01:30, is kept.
        const int64_t candidate = _ticks - zone.offsetTicks;
        const LocalZone actual = LocalZoneAt(candidate);
        if (actual.offsetTicks != zone.offsetTicks) continue;
        // The first fit is taken; a later one replaces it only if it is in standard time.
        if (!utc || !actual.daylight) utc = candidate;
    }
    // Neither offset fits a skipped time. In the same example zone, 02:30 on the night the clocks
    // go forward uses +1 h and gives 01:30 UTC, which shows as 03:30 local time.
    if (!utc) utc = _ticks - (before.daylight ? after : before).offsetTicks;
    return DateTime(ClampTicks(*utc), DateTimeKind::Utc);
}

// Handles one run of equal characters per pass. Each case sets `used` to the characters it
// consumed, always at least 1, so the loop ends.
std::string DateTime::ToString(std::string_view format) const {
    const CivilDate date = CivilFromDays(_ticks / TimeSpan::TicksPerDay);
    std::string out;
    for (std::size_t at = 0; at < format.size();) {
        const char c = format[at];
        const int count = CountRepeats(format, at);
        // y, M and d take the whole run. The time letters cap it at their longest form and leave
        // the rest for the next pass, so "HHH" at 7 o'clock is read as "HH" and "H" and writes
        // "077".
        int used = count;
        switch (c) {
            case 'y':
                // One or two letters give the year within its century, 2005 as "5" or "05". Longer
                // runs set a minimum width and never shorten the year.
                if (count <= 2)
                    out += Padded(date.year % 100, count);
                else
                    out += fmt::format("{:0{}}", date.year, count);
                break;
            case 'M':
                if (count >= 4)
                    out += kMonthNames[date.month - 1];
                else if (count == 3)
                    out += std::string_view(kMonthNames[date.month - 1]).substr(0, 3);
                else
                    out += Padded(date.month, count);
                break;
            case 'd':
                if (count >= 4)
                    out += kDayNames[static_cast<int>(DayOfWeek())];
                else if (count == 3)
                    out += std::string_view(kDayNames[static_cast<int>(DayOfWeek())]).substr(0, 3);
                else
                    out += Padded(date.day, count);
                break;
            case 'H':
                used = std::min(count, 2);
                out += Padded(Hour(), used);
                break;
            case 'h':
                used = std::min(count, 2);
                // Hours 0 and 12 both show as 12.
                out += Padded(Hour() % 12 == 0 ? 12 : Hour() % 12, used);
                break;
            case 'm':
                used = std::min(count, 2);
                out += Padded(Minute(), used);
                break;
            case 's':
                used = std::min(count, 2);
                out += Padded(Second(), used);
                break;
            case 'f': {
                used = std::min(count, 7);
                int64_t fraction = _ticks % TimeSpan::TicksPerSecond;
                // Drops digits instead of rounding, so the fraction can never carry into seconds
                // already written. For "fff", 1234567 is divided by 10 four times and gives 123.
                for (int i = used; i < 7; ++i)
                    fraction /= 10;
                out += fmt::format("{:0{}}", fraction, used);
                break;
            }
            case 't':
                used = std::min(count, 2);
                out += std::string_view(Hour() < 12 ? "AM" : "PM").substr(0, used);
                break;
            case 'K':
                used = 1;
                if (_kind == DateTimeKind::Utc) {
                    out += 'Z';
                } else if (_kind == DateTimeKind::Local) {
                    // The offset is the distance to the UTC value, so it agrees with
                    // ToUniversalTime also for a time that occurs twice. An unspecified kind
                    // writes nothing.
                    const int64_t offset = (_ticks - ToUniversalTime()._ticks) / TimeSpan::TicksPerMinute;
                    // The sign is written separately, so that -210 minutes splits into 3 and 30
                    // and prints "-03:30".
                    const int64_t magnitude = offset < 0 ? -offset : offset;
                    out +=
                        fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
                }
                break;
            case '\'':
            case '"': {
                // An unclosed quote runs to the end of the format. Two quotes in a row enclose
                // nothing and write nothing.
                const std::size_t close = format.find(c, at + 1);
                const std::size_t end = close == std::string_view::npos ? format.size() : close;
                out += format.substr(at + 1, end - at - 1);
                used = static_cast<int>(std::min(end + 1, format.size()) - at);
                break;
            }
            case '\\':
                // A backslash at the very end has nothing to escape and is dropped.
                used = at + 1 < format.size() ? 2 : 1;
                if (used == 2) out += format[at + 1];
                break;
            default:
                used = 1;
                out += c;
                break;
        }
        at += used;
    }
    return out;
}

std::string DateTime::ToString() const {
    return ToString("yyyy-MM-dd HH:mm:ss");
}

std::string DateTime::ToIsoString() const {
    return ToString("yyyy-MM-dd'T'HH:mm:ss.fffffffK");
}

// The date has fixed widths and is required. Once anything follows it, hours, minutes and seconds
// are required too, while the fraction and zone stay optional.
std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    std::size_t at = 0;
    int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, at, 4, year) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, month) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, day))
        return std::nullopt;
    int64_t fraction = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    int64_t offsetMinutes = 0;
    bool hasOffset = false;
    if (at < text.size()) {
        if (!Expect(text, at, 'T') || !ReadDigits(text, at, 2, hour) || !Expect(text, at, ':') ||
            !ReadDigits(text, at, 2, minute) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, second))
            return std::nullopt;
        if (at < text.size() && text[at] == '.') {
            ++at;
            int digits = 0;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                // Digits past the seventh are finer than a tick; they are consumed but ignored.
                if (digits < 7) fraction = fraction * 10 + (text[at] - '0');
                ++digits;
                ++at;
            }
            if (digits == 0) return std::nullopt;
            // Scales a short fraction to ticks: ".5" reads as 5 and becomes 5,000,000.
            for (int i = digits; i < 7; ++i)
                fraction *= 10;
        }
        if (at < text.size() && text[at] == 'Z') {
            ++at;
            kind = DateTimeKind::Utc;
        } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            const bool negative = text[at] == '-';
            ++at;
            int32_t offsetHours = 0, offsetMins = 0;
            if (!ReadDigits(text, at, 2, offsetHours) || !Expect(text, at, ':') ||
                !ReadDigits(text, at, 2, offsetMins) || offsetHours > 14 || offsetMins > 59)
                return std::nullopt;
            // The sign covers hours and minutes together: "-05:30" is -330, and "-00:30" is still
            // negative.
            offsetMinutes = (negative ? -1 : 1) * (offsetHours * 60 + offsetMins);
            hasOffset = true;
        }
        // Leftover characters make the whole text malformed.
        if (at != text.size()) return std::nullopt;
    }
    // The digits were checked only for form. Month 13 or hour 24 throws here and becomes an empty
    // result.
    try {
        const DateTime value(DateTicks(year, month, day) + TimeTicks(hour, minute, second, 0) + fraction,
                             kind);
        if (!hasOffset) return value;
        // Local time is ahead of UTC by the offset, so 12:00 at +02:00 is 10:00 UTC. The result
        // then shows that instant in the device's zone; the offset in the text is not kept.
        const int64_t utc = value._ticks - offsetMinutes * TimeSpan::TicksPerMinute;
        return DateTime(ClampTicks(utc), DateTimeKind::Utc).ToLocalTime();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace engine
