#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime/DateTimeKind.h"
#include "platform/DateTime/DayOfWeek.h"
#include "platform/DateTime/TimeSpan.h"

namespace engine {

// A calendar date and time: 100-nanosecond ticks since 0001-01-01 00:00:00 (proleptic Gregorian) with a
// kind. Conversions between UTC and local time use the C library's time zone (TZ and tzdata). Values
// compare by ticks alone, whatever their kind. Out-of-range arguments throw std::out_of_range.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01 00:00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    // The wall clock, in local time and in UTC.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    static bool IsLeapYear(int32_t year);
    static int32_t DaysInMonth(int32_t year, int32_t month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return static_cast<int32_t>(_ticks / TimeSpan::TicksPerHour % 24); }
    int32_t Minute() const { return static_cast<int32_t>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int32_t Second() const { return static_cast<int32_t>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int32_t Millisecond() const {
        return static_cast<int32_t>(_ticks / TimeSpan::TicksPerMillisecond % 1000);
    }
    engine::DayOfWeek DayOfWeek() const;
    int32_t DayOfYear() const;
    // The same day at 00:00, kind kept.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // Calendar months; the day is clamped to the length of the new month.
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const;

    // Local values stay; UTC and unspecified ones are taken as UTC.
    DateTime ToLocalTime() const;
    // UTC values stay; local and unspecified ones are taken as local time.
    DateTime ToUniversalTime() const;

    // Custom formats: yyyy yy y MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s f..fffffff tt K, 'quoted'
    // or "quoted" text and \c escapes; anything else is copied. Names are English.
    std::string ToString(std::string_view format) const;
    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    // Round-trip text: "yyyy-MM-ddTHH:mm:ss.fffffff", then "Z" for UTC or the offset (+hh:mm) for local.
    std::string ToIsoString() const;
    // Reads what ToIsoString writes (fraction and zone optional; a date alone too). "Z" gives a UTC value,
    // an offset a local one, neither an unspecified one. Nothing for malformed text.
    static std::optional<DateTime> ParseIso(std::string_view text);

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace engine
