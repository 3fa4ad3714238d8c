/*
 * Checks that a message is written only when its tag is configured as enabled, prefixed with the
 * tag in brackets, and that a repeated tag takes its last setting.
 */
#include <gtest/gtest.h>

#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/System/RhythmDebug.h"

using namespace Rhythm;

namespace {

TEST(RhythmDebugTest, WritesOnlyEnabledTags) {
    RhythmDebug::Reset({{"Api", true}, {"Audio", false}, {"Input", false}, {"Input", true}});
    engine::testing::LogCapture log;
    RhythmDebug::Log("Api", "ready");
    RhythmDebug::Log("Audio", "muted");
    RhythmDebug::Log("Meta", "missing");
    RhythmDebug::Log("Input", "later entry wins");
    EXPECT_EQ(log.messages(engine::LogType::Log),
              (std::vector<std::string>{"[Api] ready", "[Input] later entry wins"}));
    EXPECT_TRUE(RhythmDebug::GetTagConfig("Audio").has_value());
    EXPECT_FALSE(RhythmDebug::GetTagConfig("Meta").has_value());

    RhythmDebug::Reset({});
    EXPECT_FALSE(RhythmDebug::IsTagEnabled("Api"));
    RhythmDebug::Log("Api", "dropped");
    // The capture still holds the two earlier messages, so an unchanged count of 2 shows that
    // nothing was written after the empty Reset.
    EXPECT_EQ(log.Count(engine::LogType::Log), 2);
}

}  // namespace
