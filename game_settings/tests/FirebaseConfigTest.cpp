/*
 * Exercises the overwrite path of the remote configuration: a JSON text goes into Overwrite, and
 * the members or their serialised form are compared afterwards. The first group covers defaults,
 * partial documents, scalars given as text and nested records. The parameterised group feeds in
 * documents that must be refused and checks that the object is unchanged and exactly one error is
 * logged. Only the defaults test looks at the process-wide document; the others work on a local
 * object, so they leave no values behind for it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game_settings/RemoteConfig/FirebaseConfig.h"
#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"

using namespace GameSettings;

namespace {

class FirebaseConfigTest : public engine::testing::EngineTest {};

TEST_F(FirebaseConfigTest, StartsAtItsDefaults) {
    // Binds to the shared static, not to a fresh object. The expectations hold only while nothing
    // earlier in the same process has written to it, so a test that overwrites the shared document
    // would have to restore it.
    const FirebaseConfig& config = RemoteConfigDocument::FirebaseConfig;
    EXPECT_FALSE(config.event_tracking.log_song_note_hit);
    EXPECT_FALSE(config.gameplay_config.hide_after_miss);
    EXPECT_FALSE(config.app_review_status);
    EXPECT_EQ(config.song_list_id, "main");
    EXPECT_EQ(config.dancer_list_id, "main");
    EXPECT_FALSE(config.interstitial_ads_config.is_ad_enabled);
    EXPECT_EQ(config.interstitial_ads_config.firstRuleTrigger.song_start_unique, 3);
    EXPECT_TRUE(config.interstitial_ads_config.dayDiffRuleTrigger.empty());
}

TEST_F(FirebaseConfigTest, FetchedDocumentChangesOnlyWhatItHolds) {
    FirebaseConfig config;
    // FromJson asks for its members by key, so ABTest_songs, which it does not ask for, causes no
    // error.
    ASSERT_TRUE(config.Overwrite(R"({"song_list_id":"summer","ABTest_songs":"b"})"));

    FirebaseConfig expected;
    expected.song_list_id = "summer";
    // FirebaseConfig has no equality operator, so two objects are compared through their JSON.
    // This covers the members ToJson writes; a new member must be added there to be checked here.
    EXPECT_EQ(engine::JsonSerializer::ToJson(config), engine::JsonSerializer::ToJson(expected));
}

TEST_F(FirebaseConfigTest, ValuesArriveTypedOrAsTheirText) {
    FirebaseConfig config;
    // Mixes both forms on purpose: "True" and "false" go through the text branch of ReadBool, "5"
    // and "30" through that of ReadInt, while true and 2 arrive typed.
    ASSERT_TRUE(config.Overwrite(R"({
        "app_review_status": "True",
        "event_tracking": {"log_song_note_hit": true},
        "gameplay_config": {"hide_after_miss": "true"},
        "interstitial_ads_config": {"is_ad_enabled": "false", "firstRuleTrigger": {"song_start_unique": "5"},
                                    "dayDiffRuleTrigger": [{"day_diff": 2, "interval": "30"}, {}]}
    })"));
    EXPECT_TRUE(config.app_review_status);
    EXPECT_TRUE(config.event_tracking.log_song_note_hit);
    EXPECT_TRUE(config.gameplay_config.hide_after_miss);
    EXPECT_FALSE(config.interstitial_ads_config.is_ad_enabled);
    EXPECT_EQ(config.interstitial_ads_config.firstRuleTrigger.song_start_unique, 5);
    // Elements lacking a key take that key's default.
    EXPECT_EQ(config.interstitial_ads_config.dayDiffRuleTrigger,
              (std::vector<DayDiffRuleTrigger>{{2, 30, 20}, {0, 60, 20}}));
}

TEST_F(FirebaseConfigTest, NestedMembersAreWrittenOverNotRebuilt) {
    FirebaseConfig config;
    config.interstitial_ads_config.is_ad_enabled = true;
    config.interstitial_ads_config.firstRuleTrigger.song_start_unique = 9;
    config.interstitial_ads_config.dayDiffRuleTrigger = {{1, 10, 5}};

    // The empty firstRuleTrigger object makes ReadOver descend into the existing record, where no
    // key is found, so 9 stays. Had the record been rebuilt, it would read 3 again.
    ASSERT_TRUE(config.Overwrite(R"({"interstitial_ads_config": {"firstRuleTrigger": {}}})"));
    EXPECT_TRUE(config.interstitial_ads_config.is_ad_enabled);
    EXPECT_EQ(config.interstitial_ads_config.firstRuleTrigger.song_start_unique, 9);
    ASSERT_EQ(config.interstitial_ads_config.dayDiffRuleTrigger.size(), 1u);

    // A present array replaces the whole list, an empty one leaves no rules.
    ASSERT_TRUE(config.Overwrite(R"({"interstitial_ads_config": {"dayDiffRuleTrigger": []}})"));
    EXPECT_TRUE(config.interstitial_ads_config.dayDiffRuleTrigger.empty());
    EXPECT_TRUE(config.interstitial_ads_config.is_ad_enabled);
}

TEST_F(FirebaseConfigTest, EmptyDocumentKeepsEverything) {
    FirebaseConfig config;
    config.dancer_list_id = "vip";
    EXPECT_TRUE(config.Overwrite(""));
    EXPECT_TRUE(config.Overwrite("{}"));
    EXPECT_EQ(config.dancer_list_id, "vip");
}

// A document that must be refused, with a piece of text the logged error must contain.
struct BadDocument {
    const char* json;
    const char* reported;
};

// Lets GoogleTest print the JSON of a failing case instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BadDocument& c) {
    return out << c.json;
}

class FirebaseConfigBadDocumentTest : public FirebaseConfigTest,
                                      public ::testing::WithParamInterface<BadDocument> {};

// Overwrite fills a copy and moves it back only after the whole document has been read, which is
// what keeps the object equal to its earlier JSON here.
TEST_P(FirebaseConfigBadDocumentTest, IsRejectedWholeWithALoggedReason) {
    FirebaseConfig config;
    config.song_list_id = "kept";
    const std::string before = engine::JsonSerializer::ToJson(config);
    engine::testing::LogCapture log;

    EXPECT_FALSE(config.Overwrite(GetParam().json));

    EXPECT_EQ(engine::JsonSerializer::ToJson(config), before);
    const auto errors = log.messages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[FirebaseConfig] Remote configuration not applied"), std::string::npos);
    EXPECT_NE(errors[0].find(GetParam().reported), std::string::npos) << errors[0];
}

// The cases fail at different depths: broken syntax, a text that is no boolean, a text that is no
// integer inside an array element, a number where text is needed, and a root that is no object.
// For wrong values the error carries the key path, such as dayDiffRuleTrigger[0].interval.
INSTANTIATE_TEST_SUITE_P(
    Documents, FirebaseConfigBadDocumentTest,
    ::testing::Values(BadDocument{R"({"song_list_id": "x", )", "line 1"},
                      BadDocument{R"({"song_list_id": "x", "gameplay_config": {"hide_after_miss": "yes"}})",
                                  "gameplay_config.hide_after_miss"},
                      BadDocument{
                          R"({"interstitial_ads_config": {"dayDiffRuleTrigger": [{"interval": "1.5"}]}})",
                          "dayDiffRuleTrigger[0].interval"},
                      BadDocument{R"({"song_list_id": 4})", "song_list_id"},
                      BadDocument{R"(["song_list_id"])", "object"}));

}  // namespace
