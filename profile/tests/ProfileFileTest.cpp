#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/Serialization/JsonSerializer.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/ProfileObject.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;

class ProfileFileTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        Profile::Shutdown();
        EngineTest::TearDown();
    }
    fs::path File() const { return tempFolder() / "persistent" / "p.dat"; }
    void WriteFile(const std::string& text) const { std::ofstream(File(), std::ios::binary) << text; }
    std::string ReadFile() const {
        std::ifstream stream(File(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    }
    // Loads and starts the profile as the start-up step does.
    std::shared_ptr<ProfileObject> Start() {
        auto object = std::make_shared<ProfileObject>();
        Profile::Setup(object->Load());
        Profile::Instance()->Initialize(object);
        return object;
    }
};

// The keys each section writes, whatever their values.
std::map<std::string, std::set<std::string>> KeysOf(const engine::Json& file) {
    std::map<std::string, std::set<std::string>> keys;
    for (const auto& [section, value] : file.items()) {
        auto& sectionKeys = keys[section];
        if (value.is_object())
            for (const auto& [key, member] : value.items())
                sectionKeys.insert(key);
    }
    return keys;
}

TEST_F(ProfileFileTest, NewProfileWritesEveryKeyOfItsSections) {
    const engine::testing::LogCapture log;
    const auto object = Start();
    EXPECT_TRUE(log.Contains(LogType::Log, "p.dat does not exist, creating new"));
    Profile::Instance()->Save();
    const std::map<std::string, std::set<std::string>> expected = {
        {"career_pass", {"states", "seen_state"}},
        {"inventory", {"items"}},
        {"progression",
         {"user_name",
          "user_avatar",
          "user_frame",
          "current_dancer",
          "unlocked_dancers",
          "unlocked_songs",
          "unlocked_avatars",
          "unlocked_frames",
          "winStreak",
          "loseStreak",
          "gameEndCount",
          "rename_free_times",
          "song_played_list",
          "last_interstitial_ad_time",
          "interstitial_ad_daily_counter",
          "dancer_list_seen_state",
          "song_list_seen_state",
          "all_songs_seen_state",
          "profile_seen_state",
          "profile_rename_seen_state"}},
        {"shop", {"is_paid_user", "total_iap_dollars", "offer_states", "free_offer_states"}},
        {"tutorial", {"done_topics"}},
        {"created_at", {}},
    };
    const engine::Json file = engine::JsonSerializer::Parse(ReadFile());
    EXPECT_EQ(KeysOf(file), expected);
    EXPECT_EQ(file["created_at"], Profile::Instance()->CreatedAt());
    EXPECT_EQ(file["inventory"], engine::Json::parse(R"({"items":{"list":[]}})"));
    EXPECT_EQ(file["tutorial"], engine::Json::parse(R"({"done_topics":[]})"));
    EXPECT_EQ(file["career_pass"]["seen_state"],
              engine::Json::parse(R"({"is_seen":false,"path":"career_pass/unseen"})"));
}

TEST_F(ProfileFileTest, CreatedAtOnlyFileKeepsItsTime) {
    WriteFile(R"({"created_at":1600000000})");
    Start();
    EXPECT_EQ(Profile::Instance()->CreatedAt(), 1600000000);
    EXPECT_EQ(Profile::Instance()->Progression->WinStreak, 0);
}

TEST_F(ProfileFileTest, SectionsReadTheirKeysAndKeepDefaultsForNull) {
    WriteFile(
        R"({"career_pass":null,"progression":{"user_name":"Abcdef","user_avatar":"a1","current_dancer":"d2",)"
        R"("winStreak":3,"loseStreak":0,"gameEndCount":9,"unknown":1},"created_at":7})");
    Start();
    const auto& progression = Profile::Instance()->Progression;
    EXPECT_EQ(progression->UserName, "Abcdef");
    EXPECT_EQ(progression->UserAvatar, "a1");
    EXPECT_EQ(progression->CurrentDancer, "d2");
    EXPECT_EQ(progression->WinStreak, 3);
    EXPECT_EQ(progression->GameEndCount, 9);
    ASSERT_TRUE(Profile::Instance()->CareerPass);
}

TEST_F(ProfileFileTest, StreakAndCountUpdatesSaveTheProfile) {
    struct Step {
        void (ProgressionSection::*update)();
        int32_t win, lose, count;
    };
    const Step steps[] = {
        {&ProgressionSection::UpdateWinStreak, 1, 0, 0},  {&ProgressionSection::UpdateWinStreak, 2, 0, 0},
        {&ProgressionSection::UpdateWinStreak, 3, 0, 0},  {&ProgressionSection::UpdateLoseStreak, 0, 1, 0},
        {&ProgressionSection::UpdateMatchCount, 0, 1, 1}, {&ProgressionSection::UpdateWinStreak, 1, 0, 1},
    };
    const auto object = Start();
    for (const Step& step : steps) {
        (Profile::Instance()->Progression.get()->*step.update)();
        ProfileObject reader;
        const auto saved = reader.Load();
        EXPECT_EQ(saved->Progression->WinStreak, step.win);
        EXPECT_EQ(saved->Progression->LoseStreak, step.lose);
        EXPECT_EQ(saved->Progression->GameEndCount, step.count);
    }
}

TEST_F(ProfileFileTest, CareerPassStatesRoundTrip) {
    const std::string states = R"([{"id":"default","current_points":40,"claimed_free_levels":[true,false],)"
                               R"("claimed_premium_levels":[false,false],"premium_bought":true}])";
    WriteFile(R"({"career_pass":{"states":)" + states + R"(},"created_at":3})");
    const auto object = Start();
    EXPECT_EQ(Profile::Instance()->CareerPass->GetCurrentPoints("default"), 40);
    object->Save();
    EXPECT_EQ(engine::JsonSerializer::Parse(ReadFile())["career_pass"]["states"],
              engine::Json::parse(states));
}

TEST_F(ProfileFileTest, LevelIsOneWithoutThePass) {
    Start();
    EXPECT_EQ(Profile::Instance()->Progression->Level(), 1);
    Profile::Shutdown();
    ProgressionSection detached;
    EXPECT_EQ(detached.Level(), 1);
}

}  // namespace
