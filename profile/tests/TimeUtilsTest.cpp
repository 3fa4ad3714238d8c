/*
 * Checks the time helpers against tables of Unix seconds: time left in a cycle, day changes, day
 * bounds and formatted UTC dates. Many rows sit on boundaries, below zero or at the ends of the
 * 32-bit range, where results are clamped rather than wrapped. Day comparison and day bounds round
 * differently before the epoch, and the tables hold both to that.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "profile/Sorvane/Utils/TimeUtils.h"

namespace {

using Sorvane::Utils::TimeUtils;

// In each row of the table newCycle is true exactly when remaining is zero or less.
struct CycleCase {
    int32_t now, last;
    int64_t cycle;
    int32_t remaining;
    bool newCycle;
};

TEST(TimeUtilsTest, RemainingSecondsToNextCycle) {
    // The rows follow last - last % cycle + cycle - now. With 280, 250 and 100: 250 - 50 + 100 -
    // 280 = 20. With -50, -250 and 100 the remainder is -50, so -250 + 50 + 100 + 50 = -50.
    const CycleCase cases[] = {
        {280, 250, 100, 20, false},
        {300, 250, 100, 0, true},
        {301, 250, 100, -1, true},
        {-50, -250, 100, -50, true},  // the remainder keeps last's sign
        {1000, 500, 0, -1000, true},  // a cycle of 0: -now
        {1000, 500, -1, -501, true},  // a cycle of -1: no remainder
        {0, INT_MIN, -1, INT_MIN, true},
        {INT_MIN, 0, 0, INT_MAX, false},  // -now leaves the 32-bit range
        {0, INT_MAX, INT_MAX, INT_MAX, false},
        {INT_MIN, INT_MAX, INT_MAX, INT_MAX, false},
        {1700000000, 1699990000, 86400, 1700006400 - 1700000000, false},
        {1700006400, 1699990000, 86400, 0, true},
        {0, 0, int64_t{INT_MAX} * 3600, INT_MAX, false},  // hours beyond 32 bits of seconds
        {INT_MAX, INT_MIN, INT64_MAX, INT_MAX, false},
        {INT_MIN, INT_MAX, INT64_MIN, INT_MIN, true},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.now << " " << c.last << " " << c.cycle);
        EXPECT_EQ(TimeUtils::GetRemainingSecondsToNextCycle(c.now, c.last, c.cycle), c.remaining);
        EXPECT_EQ(TimeUtils::IsNewCycle(c.now, c.last, c.cycle), c.newCycle);
    }
}

TEST(TimeUtilsTest, DaysAreUtcDates) {
    struct Case {
        int32_t now, last;
        bool newDay;
        int32_t difference;
    };
    const int32_t midnight = 1700006400;  // 2023-11-15 00:00:00 UTC
    // Days are floored: INT_MAX falls in day 24855 and INT_MIN in day -24856, 49711 apart. Going
    // back a day gives -1 but is not a new day.
    const Case cases[] = {
        {midnight + 86399, midnight, false, 0},
        {midnight, midnight - 1, true, 1},
        {midnight - 1, midnight, false, -1},
        {midnight + 3 * 86400, midnight, true, 3},
        {0, -1, true, 1},  // a second before the epoch is the day before
        {INT_MAX, INT_MIN, true, 49711},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.now << " " << c.last);
        EXPECT_EQ(TimeUtils::IsNewDay(c.now, c.last), c.newDay);
        EXPECT_EQ(TimeUtils::GetDayDifference(c.now, c.last), c.difference);
    }
}

TEST(TimeUtilsTest, DayStartTruncatesTowardZero) {
    struct Case {
        int32_t now, start, end;
    };
    // The day number loses its fraction toward zero, so -1 belongs to the day starting at 0, and
    // -86401 gives -1 * 86400 = -86400, a start later than the time itself.
    const Case cases[] = {
        {0, 0, 86400},
        {86399, 0, 86400},
        {86400, 86400, 172800},
        {-1, 0, 86400},
        {-86400, -86400, 0},
        {-86401, -86400, 0},
        {INT_MAX, 2147472000, INT_MAX},  // the end would leave the 32-bit range
        {INT_MIN, -2147472000, -2147385600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(TimeUtils::GetDayStart(c.now), c.start);
        EXPECT_EQ(TimeUtils::GetDayEnd(c.now), c.end);
    }
}

TEST(TimeUtilsTest, ConvertsToUtcDates) {
    EXPECT_EQ(TimeUtils::ToTimeString(1700000000, "yyyy-MM-dd HH:mm:ss"), "2023-11-14 22:13:20");
    // 1700000000 lies 80000 seconds into its day; ToDate cuts that back to midnight.
    EXPECT_EQ(TimeUtils::ToDate(1700000000).ToString("yyyy-MM-dd HH:mm:ss"), "2023-11-14 00:00:00");
    EXPECT_EQ(TimeUtils::ToDateTime(-1).ToString("yyyy-MM-dd HH:mm:ss"), "1969-12-31 23:59:59");
}

}  // namespace
