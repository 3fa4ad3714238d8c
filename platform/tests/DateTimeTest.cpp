#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "platform/DateTime/DateTime.h"
#include "platform/tests/support/TimeZoneOverride.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

namespace {

// Each test may set TZ; the previous zone comes back after it.
class DateTimeTest : public ::testing::Test {
protected:
    void SetZone(const char* zone) { _zone.Set(zone); }

private:
    engine::testing::TimeZoneOverride _zone;
};

}  // namespace

TEST_F(DateTimeTest, CalendarFieldsAndTicks) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxTicks);

    struct Case {
        int year, month, day;
        DayOfWeek weekday;
        int dayOfYear;
    };
    const Case cases[] = {{1, 1, 1, DayOfWeek::Monday, 1},        {2000, 2, 29, DayOfWeek::Tuesday, 60},
                          {2024, 1, 1, DayOfWeek::Monday, 1},     {2024, 12, 31, DayOfWeek::Tuesday, 366},
                          {2023, 12, 31, DayOfWeek::Sunday, 365}, {1969, 12, 31, DayOfWeek::Wednesday, 365}};
    for (const auto& c : cases) {
        const DateTime value(c.year, c.month, c.day, 13, 45, 30, 250);
        EXPECT_EQ(value.Year(), c.year);
        EXPECT_EQ(value.Month(), c.month);
        EXPECT_EQ(value.Day(), c.day);
        EXPECT_EQ(value.Hour(), 13);
        EXPECT_EQ(value.Minute(), 45);
        EXPECT_EQ(value.Second(), 30);
        EXPECT_EQ(value.Millisecond(), 250);
        EXPECT_EQ(value.DayOfWeek(), c.weekday) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(value.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(value.Date(), DateTime(c.year, c.month, c.day));
    }
}

TEST_F(DateTimeTest, InvalidValuesThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    // Extreme counts are refused, not overflowed.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(std::numeric_limits<int64_t>::min()), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1).AddYears(std::numeric_limits<int32_t>::max()), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1).AddYears(std::numeric_limits<int32_t>::min()), std::out_of_range);
    EXPECT_EQ(DateTime::MaxValue().AddTicks(-DateTime::MaxTicks), DateTime::MinValue());
}

TEST_F(DateTimeTest, Arithmetic) {
    const DateTime jan31(2024, 1, 31, 10, 0, 0);
    EXPECT_EQ(jan31.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(jan31.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(jan31.AddYears(1), DateTime(2025, 1, 31, 10, 0, 0));
    EXPECT_EQ(jan31.AddDays(1.5), DateTime(2024, 2, 1, 22, 0, 0));
    EXPECT_EQ(jan31.AddSeconds(-0.5).Millisecond(), 500);
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).Days(), 29);
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 5).TotalSeconds(), 93784.005);
    EXPECT_EQ(jan31.AddMonths(1).Kind(), DateTimeKind::Unspecified);
}

TEST_F(DateTimeTest, ConvertsBetweenUtcAndLocalTime) {
    struct Case {
        const char* zone;
        DateTime utc;
        DateTime local;
    };
    const Case cases[] = {
        {"Europe/Berlin", DateTime(2024, 7, 1, 12, 0, 0, DateTimeKind::Utc), DateTime(2024, 7, 1, 14, 0, 0)},
        {"Europe/Berlin", DateTime(2024, 1, 15, 23, 30, 0, DateTimeKind::Utc),
         DateTime(2024, 1, 16, 0, 30, 0)},
        {"America/New_York", DateTime(2024, 1, 15, 3, 0, 0, DateTimeKind::Utc),
         DateTime(2024, 1, 14, 22, 0, 0)},
        {"Asia/Kolkata", DateTime(2024, 6, 1, 0, 0, 0, DateTimeKind::Utc), DateTime(2024, 6, 1, 5, 30, 0)},
        {"UTC", DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc), DateTime(1969, 12, 31, 23, 59, 59)},
    };
    for (const auto& c : cases) {
        SetZone(c.zone);
        const DateTime local = c.utc.AddTicks(1234).ToLocalTime();
        EXPECT_EQ(local, c.local.AddTicks(1234)) << c.zone;
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        const DateTime back = local.ToUniversalTime();
        EXPECT_EQ(back, c.utc.AddTicks(1234)) << c.zone;
        EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
        // Unspecified counts as UTC going to local time and as local time going to UTC.
        EXPECT_EQ(DateTime::SpecifyKind(c.utc, DateTimeKind::Unspecified).ToLocalTime(), c.local);
        EXPECT_EQ(DateTime::SpecifyKind(c.local, DateTimeKind::Unspecified).ToUniversalTime(), c.utc);
        // Values already of the target kind stay.
        EXPECT_EQ(c.utc.ToUniversalTime(), c.utc);
        EXPECT_EQ(local.ToLocalTime(), local);
    }
}

TEST_F(DateTimeTest, RepeatedAndSkippedLocalTimesTakeStandardTime) {
    struct Case {
        const char* zone;
        DateTime local;
        DateTime utc;
    };
    const Case cases[] = {
        // Clocks go back: 02:30 happens twice.
        {"Europe/Berlin", DateTime(2024, 10, 27, 2, 30, 0), DateTime(2024, 10, 27, 1, 30, 0)},
        {"America/New_York", DateTime(2024, 11, 3, 1, 30, 0), DateTime(2024, 11, 3, 6, 30, 0)},
        // Clocks go forward: 02:30 never happens.
        {"Europe/Berlin", DateTime(2024, 3, 31, 2, 30, 0), DateTime(2024, 3, 31, 1, 30, 0)},
        {"America/New_York", DateTime(2024, 3, 10, 2, 30, 0), DateTime(2024, 3, 10, 7, 30, 0)},
        // Either side of a change.
        {"Europe/Berlin", DateTime(2024, 10, 27, 1, 59, 59), DateTime(2024, 10, 26, 23, 59, 59)},
        {"Europe/Berlin", DateTime(2024, 10, 27, 3, 0, 0), DateTime(2024, 10, 27, 2, 0, 0)},
    };
    for (const auto& c : cases) {
        SetZone(c.zone);
        // The answer does not depend on what was converted before.
        for (const DateTime& earlier : {DateTime(2024, 7, 1), DateTime(2024, 1, 1)}) {
            (void)earlier.ToUniversalTime();
            EXPECT_EQ(DateTime::SpecifyKind(c.local, DateTimeKind::Local).ToUniversalTime(), c.utc)
                << c.zone << " " << c.local.ToString();
        }
    }
}

TEST_F(DateTimeTest, FormatsCustomPatterns) {
    const DateTime value(2024, 3, 5, 7, 8, 9, 45, DateTimeKind::Utc);
    struct Case {
        const char* format;
        const char* text;
    };
    const Case cases[] = {{"yyyy-MM-dd HH:mm:ss.fff", "2024-03-05 07:08:09.045"},
                          {"_yyMMdd_HHmmss", "_240305_070809"},
                          {"ddd, d MMM yyyy", "Tue, 5 Mar 2024"},
                          {"dddd MMMM", "Tuesday March"},
                          {"h:mm tt", "7:08 AM"},
                          {"'at' HH\\h", "at 07h"},
                          {"fffffffK", "0450000Z"}};
    for (const auto& c : cases)
        EXPECT_EQ(value.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(value.ToString(), "2024-03-05 07:08:09");
}

TEST_F(DateTimeTest, IsoTextRoundTrips) {
    SetZone("Asia/Kolkata");
    const DateTime utc = DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Utc).AddTicks(1234567);
    EXPECT_EQ(utc.ToIsoString(), "2024-03-05T07:08:09.1234567Z");
    EXPECT_EQ(DateTime::ParseIso(utc.ToIsoString())->Ticks(), utc.Ticks());
    EXPECT_EQ(DateTime::ParseIso(utc.ToIsoString())->Kind(), DateTimeKind::Utc);

    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.ToIsoString(), "2024-03-05T12:38:09.1234567+05:30");
    const auto parsedLocal = DateTime::ParseIso("2024-03-05T03:08:09.1234567-04:00");
    ASSERT_TRUE(parsedLocal);
    EXPECT_EQ(parsedLocal->Kind(), DateTimeKind::Local);
    EXPECT_EQ(*parsedLocal, local);

    EXPECT_EQ(DateTime::ParseIso("2024-03-05")->Kind(), DateTimeKind::Unspecified);
    for (const char* bad : {"", "2024-3-05", "2024-02-30", "2024-03-05T25:00:00", "2024-03-05T10:00:00.",
                            "2024-03-05T10:00:00Zjunk", "2024-03-05 10:00:00"})
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
}
