/*
 * Tests the conversions and look-ups built on top of the live records: camera items, career pass
 * rewards, difficulty names, and the choice of the current song and dancer lists. Camera
 * arithmetic runs on items built in code, while the other record tests load a document with
 * deliberate gaps. The list choice depends on static overrides and a static remote configuration,
 * which the fixture resets after each test. The last test goes through Main::Init with real files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "profile/Config/BalancyDataBindingExtensions.h"
#include "profile/Config/DebugListOverride.h"
#include "profile/Config/Main.h"
#include "profile/tests/LiveContentTest.h"

using namespace GameSettings;

using namespace LiveContent;

namespace {

// "gone" and "lost" name no record, and sp_none has no preset, so the tests can see how unresolved
// references are handled. Records refer to each other by uid, while the look-ups by key use id.
constexpr std::string_view kExtensionsDocument = R"({
  "VCamItem": [{"uid": "v1", "id": "cam_a", "speedFactor": 1, "duration": 3, "delay": 0.5},
               {"uid": "v2", "id": "cam_b", "speedFactor": 2, "duration": 1, "delay": 0}],
  "VCamPreset": [{"uid": "vp", "id": "intro", "refItems": ["v1", "gone", "v2"]}],
  "VCamScaledPreset": [{"uid": "sp", "timeScale": 2, "refPreset": "vp"}, {"uid": "sp_none", "timeScale": 2}],
  "CoinResourceItem": [{"uid": "c", "amount": 10}],
  "GemResourceItem": [{"uid": "g", "amount": 1}],
  "PassLevel": [{"uid": "p0", "refFreeReward": "c"}, {"uid": "p1", "refPremiumReward": "g"}],
  "CareerPass": [{"uid": "cp", "id": "default", "refLevels": ["p0", "p1", "lost"]}],
  "SongList": [{"uid": "sl1", "id": "main"}, {"uid": "sl2", "id": "event"}],
  "DancerList": [{"uid": "dl1", "id": "main", "refDancers": ["d1"]}, {"uid": "dl2", "id": "vip", "refDancers": []}],
  "Dancer": [{"uid": "d1", "id": "lina"}]
})";

class BalancyDataBindingExtensionsTest : public profile_testing::LiveContentTest {
protected:
    void TearDown() override {
        // Overrides and remote configuration are static; left set, they would decide the current
        // lists in later tests.
        DebugListOverride::songListId = nullptr;
        DebugListOverride::dancerListId = nullptr;
        RemoteConfigDocument::FirebaseConfig = FirebaseConfig{};
        LiveContentTest::TearDown();
    }

    static std::shared_ptr<const CareerPass> Pass() { return BalancyDataBinding::GetCareerPass("default"); }
};

// Builds an item without loading a document, so the conversion can be tested alone.
VCamItem Item(float speed, float duration, float delay) {
    VCamItem item;
    item.Id = "cam";
    item.SpeedFactor = speed;
    item.Duration = duration;
    item.Delay = delay;
    return item;
}

TEST_F(BalancyDataBindingExtensionsTest, CameraItemsConvertPlainAndScaled) {
    const VCamItem item = Item(1, 3, 0.5f);
    EXPECT_EQ(BalancyDataBindingExtensions::ToCameraConfig(item), (CameraConfig{"cam", 1, 3, 0.5f}));
    // The scale stretches time: speed is divided (1 / 2 = 0.5), while duration and delay are
    // multiplied (3 * 2 = 6, 0.5 * 2 = 1).
    EXPECT_EQ(BalancyDataBindingExtensions::ToCameraConfig(item, 2), (CameraConfig{"cam", 0.5f, 6, 1}));
    EXPECT_EQ(BalancyDataBindingExtensions::ToCameraConfig(item, 0.5f),
              (CameraConfig{"cam", 2, 1.5f, 0.25f}));
}

TEST_F(BalancyDataBindingExtensionsTest, AnUnusableTimeScaleCountsAsOne) {
    const VCamItem item = Item(2, 3, 1);
    // Zero would divide the speed by zero, and a negative, NaN or infinite scale gives no usable
    // times either. The item comes through unscaled.
    for (const float scale :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(scale);
        // A new capture for each scale makes the count of 1 mean one warning per conversion.
        engine::testing::LogCapture log;
        EXPECT_EQ(BalancyDataBindingExtensions::ToCameraConfig(item, scale), (CameraConfig{"cam", 2, 3, 1}));
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    }
}

TEST_F(BalancyDataBindingExtensionsTest, APresetConvertsItsItemsInOrderLeavingMissingOnesOut) {
    Load(kExtensionsDocument);
    // Find goes by uid and does not return the concrete type, hence the cast.
    const auto preset = std::dynamic_pointer_cast<const VCamScaledPreset>(DataEditor::Find("sp"));
    ASSERT_NE(preset, nullptr);
    engine::testing::LogCapture log;
    const CameraConfigList list = BalancyDataBindingExtensions::ToCameraConfigList(*preset);
    // Stops the test before the indexing below if an item is missing.
    ASSERT_EQ(list.CameraConfigs.size(), 2u);
    EXPECT_EQ(list.CameraConfigs[0], (CameraConfig{"cam_a", 0.5f, 6, 1}));
    // Speed 2 / 2 = 1, duration 1 * 2 = 2, and a delay of 0 stays 0.
    EXPECT_EQ(list.CameraConfigs[1], (CameraConfig{"cam_b", 1, 2, 0}));
    EXPECT_FALSE(list.Shuffled);
    // The number is the zero-based position in refItems, where "gone" stands between v1 and v2.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Camera item 1 is missing"));

    // The preset's items converted directly keep their own values, since the time scale belongs to
    // the scaled preset.
    const auto items = preset->Preset()->Items();
    EXPECT_EQ(BalancyDataBindingExtensions::ToCameraConfigList(items).CameraConfigs.at(0),
              (CameraConfig{"cam_a", 1, 3, 0.5f}));

    const auto empty = std::dynamic_pointer_cast<const VCamScaledPreset>(DataEditor::Find("sp_none"));
    EXPECT_TRUE(BalancyDataBindingExtensions::ToCameraConfigList(*empty).CameraConfigs.empty());
}

TEST_F(BalancyDataBindingExtensionsTest, CareerPassRewardsOfEachLevel) {
    Load(kExtensionsDocument);
    // Level 0 has a free reward and level 1 a premium one. Level 2 is the unresolved "lost", 3 is
    // past the end and -1 before the start; these three report no reward instead of failing.
    const struct {
        int32_t level;
        bool free;
        bool premium;
    } cases[] = {
        {0, true, false}, {1, false, true}, {2, false, false}, {3, false, false}, {-1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(BalancyDataBindingExtensions::HasFreeReward(*Pass(), c.level), c.free);
        EXPECT_EQ(BalancyDataBindingExtensions::HasPremiumReward(*Pass(), c.level), c.premium);
        // The last argument picks the track: false for free, true for premium.
        EXPECT_EQ(BalancyDataBindingExtensions::GetReward(*Pass(), c.level, false) != nullptr, c.free);
        EXPECT_EQ(BalancyDataBindingExtensions::GetReward(*Pass(), c.level, true) != nullptr, c.premium);
    }
    EXPECT_EQ(BalancyDataBindingExtensions::GetReward(*Pass(), 0, false)->Amount, 10);
}

TEST_F(BalancyDataBindingExtensionsTest, DifficultyDisplayNames) {
    // Medium is shown as "Normal", so the names are not simply those of the enumeration. A value
    // outside it is shown as its number.
    const struct {
        SongDifficulty difficulty;
        const char* name;
    } cases[] = {{SongDifficulty::Easy, "Easy"},
                 {SongDifficulty::Medium, "Normal"},
                 {SongDifficulty::Hard, "Hard"},
                 {static_cast<SongDifficulty>(7), "7"},
                 {static_cast<SongDifficulty>(-2), "-2"}};
    for (const auto& c : cases)
        EXPECT_EQ(BalancyDataBindingExtensions::GetDisplayName(c.difficulty), c.name);
}

TEST_F(BalancyDataBindingExtensionsTest, CurrentListsFollowAnExistingDebugOverrideElseTheRemoteIds) {
    Load(kExtensionsDocument);
    // An override counts only if a list with that id exists. The remote id is not checked in this
    // way: "missing" is still returned as the current id, and the list itself is then null.
    const struct {
        const char* debugId;
        const char* remoteId;
        const char* expected;
    } cases[] = {{"", "main", "main"},
                 {"event", "main", "event"},
                 {"unknown", "main", "main"},
                 {"", "missing", "missing"},
                 {"unknown", "event", "event"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.debugId) + "/" + c.remoteId);
        const std::string debugId = c.debugId;
        // Captures a copy, because the stored function outlives this pass of the loop.
        DebugListOverride::songListId = [debugId] { return debugId; };
        RemoteConfigDocument::FirebaseConfig.song_list_id = c.remoteId;
        EXPECT_EQ(BalancyDataBinding::CurrentSongListId(), c.expected);
        const auto main = BalancyDataBinding::MainSongList();
        EXPECT_EQ(main ? main->Id : "(none)", std::string(c.expected) == "missing" ? "(none)" : c.expected);
    }
}

TEST_F(BalancyDataBindingExtensionsTest, MainDancerListResolvesTheCurrentListOrIsEmpty) {
    Load(kExtensionsDocument);
    // With no override and an untouched remote configuration, the current list is "main".
    EXPECT_EQ(BalancyDataBinding::MainDancerList().at(0)->Id, "lina");
    DebugListOverride::dancerListId = [] { return std::string("vip"); };
    EXPECT_EQ(BalancyDataBinding::CurrentDancerListId(), "vip");
    // "vip" exists but holds no dancers, so it is empty by content; "gone" below is empty because
    // there is no such list, and that one warns.
    EXPECT_TRUE(BalancyDataBinding::MainDancerList().empty());
    DebugListOverride::dancerListId = nullptr;
    RemoteConfigDocument::FirebaseConfig.dancer_list_id = "gone";
    engine::testing::LogCapture log;
    EXPECT_TRUE(BalancyDataBinding::MainDancerList().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "No dancer list 'gone'"));
}

TEST_F(BalancyDataBindingExtensionsTest, MainInitFillsTheRegistryAndReportsReadiness) {
    const auto path = tempFolder() / "content.json";
    // The temporary stream closes at the end of the statement, so the file is complete before Init
    // reads it.
    std::ofstream(path) << kExtensionsDocument;
    std::optional<bool> ready;
    Main::Init({path, [&ready](bool loaded) { ready = loaded; }, {}});
    // No Step comes between, so the callback has run by the time Init returns.
    EXPECT_EQ(ready, true);
    EXPECT_FALSE(DataEditor::SongLists().empty());
    Main::Init({tempFolder() / "missing.json", [&ready](bool loaded) { ready = loaded; }, {}});
    EXPECT_EQ(ready, false);
    // A failed load reports false but leaves the records of the earlier load in place.
    EXPECT_FALSE(DataEditor::SongLists().empty());
}

}  // namespace
