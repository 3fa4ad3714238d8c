/*
 * Checks that an unseen state raises a badge on its path, that marking it seen clears the badge,
 * and that both survive JSON.
 */
#include <gtest/gtest.h>

#include "platform/Serialization/JsonSerializer.h"
#include "profile/Profile/Progression/SeenState.h"
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"

namespace {

using Keltonar::Vantrel::BadgeNotification;

class SeenStateTest : public ::testing::Test {
protected:
    // The badge tree is one shared instance, so it is removed before and after each test to keep
    // counts from carrying over.
    void SetUp() override { BadgeNotification::RemoveInstance(); }
    void TearDown() override { BadgeNotification::RemoveInstance(); }
};

TEST_F(SeenStateTest, UnseenStateShowsItsBadgeUntilMarkedSeen) {
    SeenState state;
    state.Init("career_pass/unseen");
    EXPECT_EQ(BadgeNotification::Count("career_pass/unseen"), 1);
    state.MarkSeen();
    EXPECT_TRUE(state.IsSeen);
    EXPECT_EQ(BadgeNotification::Count("career_pass/unseen"), 0);

    // Once seen, a later start shows nothing.
    SeenState loaded = engine::JsonSerializer::FromJson<SeenState>(engine::JsonSerializer::ToJson(state));
    loaded.Init("career_pass/unseen");
    EXPECT_EQ(BadgeNotification::Count("career_pass/unseen"), 0);
}

// A null path must load without error and be written back as null. Init then stores its path in
// the state, so it appears in the next document.
TEST_F(SeenStateTest, PathIsNullUntilInitAndWrittenBackByIt) {
    SeenState state = engine::JsonSerializer::FromJson<SeenState>(R"({"is_seen": false, "path": null})");
    EXPECT_EQ(engine::JsonSerializer::ToJson(state), R"({"is_seen":false,"path":null})");
    state.Init("profile/unseen");
    EXPECT_EQ(engine::JsonSerializer::ToJson(state), R"({"is_seen":false,"path":"profile/unseen"})");
}

}  // namespace
