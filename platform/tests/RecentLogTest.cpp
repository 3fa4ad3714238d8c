/*
 * Checks a fixed-size log that keeps the latest entries and numbers every entry ever added.
 * Numbers run from first() up to but not including count() and index the log directly, so a reader
 * can keep a number as its place. Old entries are overwritten in their slots, and clearing moves
 * first() up to count() without restarting the numbering.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Util/RecentLog.h"

namespace engine {
namespace {

constexpr std::size_t kCapacity = 4;
using Log = RecentLog<int, kCapacity>;

std::vector<int> Range(int from, int until) {
    std::vector<int> values;
    for (int value = from; value < until; ++value)
        values.push_back(value);
    return values;
}

TEST(RecentLogTest, HoldsTheLatestEntriesAndNumbersThemAll) {
    struct Case {
        int added;
        uint64_t first;
        std::vector<int> held;
    };
    // With room for 4, thirteen entries leave 13 - 4 = 9 as the first number held, so 9 to 12
    // remain. Four entries just fit, and the fifth pushes out number 0.
    const Case cases[] = {
        {0, 0, {}}, {3, 0, {0, 1, 2}}, {4, 0, {0, 1, 2, 3}}, {5, 1, {1, 2, 3, 4}}, {13, 9, {9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        Log log;
        for (int value = 0; value < c.added; ++value)
            log.Add(value);
        EXPECT_EQ(log.count(), static_cast<uint64_t>(c.added)) << c.added;
        EXPECT_EQ(log.first(), c.first) << c.added;
        EXPECT_EQ(log.held(), c.held) << c.added;
        EXPECT_EQ(log.empty(), c.held.empty()) << c.added;
        // Each value equals its number, so a wrong slot shows as a wrong value. An empty log skips
        // the loop.
        for (uint64_t number = log.first(); number < log.count(); ++number)
            EXPECT_EQ(log[number], static_cast<int>(number)) << c.added;
    }
}

TEST(RecentLogTest, ClearDropsWhatIsHeldWhileNumberingGoesOn) {
    Log log;
    for (int value = 0; value < 6; ++value)
        log.Add(value);
    log.Clear();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(log.first(), 6u);
    EXPECT_EQ(log.count(), 6u);

    // A reader that kept its place reads on from there.
    uint64_t read = log.count();
    log.Add(6);
    log.Add(7);
    EXPECT_EQ(log.held(), Range(6, 8));
    std::vector<int> seen;
    for (; read < log.count(); ++read)
        seen.push_back(log[read]);
    EXPECT_EQ(seen, Range(6, 8));
}

TEST(RecentLogTest, AnEntryWrittenOverALongerOneKeepsItsBuffer) {
    RecentLog<std::string, 2> log;
    // Long enough that common string implementations put it on the heap, so its buffer address can
    // be followed.
    log.Add(std::string(64, 'a'));
    const char* buffer = log[0].data();
    log.Add("b");
    // Entry 2 takes the slot of entry 0, as the log holds two. Append hands that slot out
    // uncleared, so the caller must overwrite it.
    std::string& slot = log.Append();
    EXPECT_EQ(slot, std::string(64, 'a')) << "the slot still holds the entry of a round ago";
    slot.assign("short");
    EXPECT_EQ(log[2], "short");
    EXPECT_EQ(log[2].data(), buffer);
    EXPECT_EQ(log.held(), (std::vector<std::string>{"b", "short"}));
}

}  // namespace
}  // namespace engine
