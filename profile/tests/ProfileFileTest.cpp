/*
 * Runs the profile against a real p.dat in the test's temporary folder, with no live content
 * loaded. Tests write raw JSON, start the profile from it, then look at the sections in memory or
 * at the file after a save. This fixes the stored format: key names, defaults for absent or null
 * values, and what is ignored or rewritten. A test that starts more than once shuts the single
 * instance down in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/Serialization/JsonSerializer.h"
#include "platform/tests/support/EngineTest.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/ProfileObject.h"

namespace {

namespace fs = std::filesystem;

class ProfileFileTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        // The profile is a single shared instance that would otherwise carry over into the next
        // test, so it goes before the engine is torn down.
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
        // Setup has to come first, since Instance() on the next line is the profile it installs.
        // The same object then serves as the saver, so Save() writes back to the file it was
        // loaded from.
        Profile::Setup(object->Load());
        Profile::Instance()->Initialize(object);
        return object;
    }
};

TEST_F(ProfileFileTest, StoredValuesSurviveAStartAndAbsentOnesTakeTheirDefaults) {
    // Each case gives the file before the start, a JSON pointer into the file after a save, and
    // the value expected there.
    const struct {
        const char* name;
        const char* file;
        const char* pointer;
        const char* written;
    } cases[] = {
        {"free renames default to two", R"({"progression":{"user_name":"Abcdef"},"created_at":5})",
         "/progression/rename_free_times", "2"},
        {"a null seen state is made at start", R"({"career_pass":{"states":[],"seen_state":null}})",
         "/career_pass/seen_state", R"({"is_seen":false,"path":"career_pass/unseen"})"},
        {"the badge path is written back", R"({"career_pass":{"seen_state":{"is_seen":true,"path":"old"}}})",
         "/career_pass/seen_state", R"({"is_seen":true,"path":"career_pass/unseen"})"},
        {"items keep their numeric type",
         R"({"inventory":{"items":{"list":[{"type":1,"id":"coin","amount":250}]}},"created_at":5})",
         "/inventory/items/list", R"([{"type":1,"id":"coin","amount":250}])"},
        {"topics keep their numbers and order", R"({"tutorial":{"done_topics":[9003,9002]},"created_at":5})",
         "/tutorial/done_topics", "[9003,9002]"},
        {"unknown keys are ignored", R"({"shop":{"is_paid_user":true,"total_iap_dollars":5.5,"x":1},"y":2})",
         "/shop",
         R"({"is_paid_user":true,"total_iap_dollars":5.5,"offer_states":[],"free_offer_states":[]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.file);
        Start();
        Profile::Instance()->Save();
        const engine::Json file = engine::JsonSerializer::Parse(ReadFile());
        // Both sides are compared as parsed JSON, so spacing does not matter, but the whole value
        // at the pointer must match. In the shop case this shows x dropped and the two empty lists
        // added.
        EXPECT_EQ(file.at(engine::Json::json_pointer(c.pointer)), engine::Json::parse(c.written));
        EXPECT_FALSE(file.contains("y"));
        Profile::Shutdown();
    }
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
    // The file holds null for career_pass, yet the section object exists: null keeps the default
    // and does not clear the pointer.
    ASSERT_TRUE(Profile::Instance()->CareerPass);
}

TEST_F(ProfileFileTest, StreakAndCountUpdatesSaveTheProfile) {
    // One call through a member pointer, and the three counters expected after it. The steps build
    // on each other: a win clears the lose streak and a loss clears the win streak, so 3 wins and
    // a loss give 0 and 1. Counting a match touches neither streak.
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
        // Nothing in this loop calls Save, so a fresh read from disk finds the new numbers only if
        // the update method saved them itself.
        ProfileObject reader;
        const auto saved = reader.Load();
        EXPECT_EQ(saved->Progression->WinStreak, step.win);
        EXPECT_EQ(saved->Progression->LoseStreak, step.lose);
        EXPECT_EQ(saved->Progression->GameEndCount, step.count);
    }
}

TEST_F(ProfileFileTest, CareerPassStatesRoundTrip) {
    // The points, the first claimed level and the premium flag differ from a new state's values,
    // so a field lost on the way would show up. The same text is both input and expected output.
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
    // With the profile shut down this section stands alone, and Level() still has to answer 1.
    ProgressionSection detached;
    EXPECT_EQ(detached.Level(), 1);
}

}  // namespace
