/*
 * Checks that the player level follows from career pass points and that profile times are read
 * from the server clock. Each test starts with content holding one pass of three levels and with a
 * loaded profile installed as the shared instance. TearDown removes that profile before the base
 * fixture cleans up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "profile/Config/ServerClock.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/ProfileObject.h"
#include "profile/tests/LiveContentTest.h"

namespace {

class ProfileLevelTest : public profile_testing::LiveContentTest {
protected:
    void SetUp() override {
        LiveContentTest::SetUp();
        Load(R"({"PassLevel": [{"uid": "l0", "requiredPoints": 100}, {"uid": "l1", "requiredPoints": 50},
                               {"uid": "l2", "requiredPoints": 50}],
                 "CareerPass": [{"uid": "cp", "id": "default", "refLevels": ["l0", "l1", "l2"]}]})");
        _object = std::make_shared<ProfileObject>();
        Profile::Setup(_object->Load());
    }
    void TearDown() override {
        Profile::Shutdown();
        LiveContentTest::TearDown();
    }
    std::shared_ptr<ProfileObject> _object;
};

TEST_F(ProfileLevelTest, LevelIsTheFirstUnfinishedPassLevelPlusOne) {
    struct Case {
        int32_t points;
        int32_t level;
    };
    const auto& profile = Profile::Instance();
    const auto state = profile->CareerPass->GetOrCreateState("default");
    EXPECT_EQ(state->ClaimedFreeLevels.size(), 3u);
    // Required points add up: the first level ends at 100 and the second at 100 + 50 = 150, so 149
    // still reads 2 and 150 reads 3. Reaching the full 200 keeps 3, as the pass has no fourth
    // level.
    for (const Case c : {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{149, 2}, Case{150, 3}, Case{200, 3},
                         Case{1 << 30, 3}}) {
        state->CurrentPoints = c.points;
        EXPECT_EQ(profile->Progression->Level(), c.level) << c.points;
    }
    // An id with no pass behind it reads as index 0 instead of failing.
    EXPECT_EQ(profile->CareerPass->GetCurrentLevelIndex("other"), 0);
}

TEST_F(ProfileLevelTest, CreationTimeComesFromTheServerClock) {
    LiveContent::ServerClock::Set(1700000000);
    Profile::Instance()->Initialize(_object);
    EXPECT_EQ(Profile::Instance()->CreatedAt(), 1700000000);
    EXPECT_EQ(Profile::Instance()->GetCurrentTime(), 1700000000);
    // Only the low 32 bits of a far server time are kept.
    LiveContent::ServerClock::Set((uint64_t{1} << 32) + 5);
    EXPECT_EQ(Profile::Instance()->GetCurrentTime(), 5);
}

}  // namespace
