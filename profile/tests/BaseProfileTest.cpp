/*
 * Checks how a profile starts, saves and is reached from its sections, with a test profile that
 * counts what ran. Setup makes a profile the shared instance, Initialize gives it a saver and
 * starts its section, and Save then goes to that saver. The instance is static, so the fixture
 * shuts it down after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "profile/tests/TestProfile.h"

namespace profile_test {
namespace {

class BaseProfileTest : public ::testing::Test {
protected:
    void TearDown() override { TestProfile::Shutdown(); }
};

TEST_F(BaseProfileTest, InitializeSetsCreationTimeOnlyOnce) {
    struct Case {
        const char* text;
        int32_t storedCreatedAt;
        int32_t createdAt;
        int creationHooks;
    };
    // A missing time and a stored 0 both mean not yet created, so 1000 is set and the hook runs
    // once; a stored 5 is kept.
    for (const Case c : {Case{"{}", 0, 1000, 1}, Case{R"({"created_at":0})", 0, 1000, 1},
                         Case{R"({"created_at":5})", 5, 5, 0}}) {
        SCOPED_TRACE(c.text);
        auto profile = engine::JsonSerializer::FromJson<std::shared_ptr<TestProfile>>(c.text);
        TestProfile::Setup(profile);
        auto saver = std::make_shared<TestProfileObject>();
        profile->Initialize(saver);
        EXPECT_EQ(profile->CreatedAt(), c.createdAt);
        EXPECT_EQ(profile->CreationHooks, c.creationHooks);
        // Sections start before the creation time is set.
        EXPECT_EQ(profile->Section->CreatedAtSeen, c.storedCreatedAt);
        EXPECT_EQ(profile->Section->InitializeCount, 1);
        EXPECT_EQ(saver->Saves, 0);
        EXPECT_EQ(profile->Saver(), saver);
    }
}

TEST_F(BaseProfileTest, SaveNeedsALiveSaver) {
    auto profile = std::make_shared<TestProfile>();
    profile->Save();
    auto saver = std::make_shared<TestProfileObject>();
    profile->Initialize(saver);
    profile->Save();
    EXPECT_EQ(saver->Saves, 1);
    // The profile does not keep its saver alive, so dropping the last reference here makes Saver()
    // null and the next Save must cope.
    saver.reset();
    profile->Save();
    EXPECT_EQ(profile->Saver(), nullptr);
}

TEST_F(BaseProfileTest, SectionsReachTheCurrentSingleInstance) {
    auto first = std::make_shared<TestProfile>();
    auto second = std::make_shared<TestProfile>();
    TestProfile::Setup(first);
    EXPECT_EQ(first->Section->Profile(), first);
    TestProfile::Setup(second);
    // The section looks up the instance on each call, so it does not stay tied to its owner.
    EXPECT_EQ(first->Section->Profile(), second);
    TestProfile::Setup(nullptr);
    EXPECT_EQ(first->Section->Profile(), nullptr);
    TestProfile::Setup(first);
    TestProfile::Shutdown();
    EXPECT_EQ(TestProfile::Instance(), nullptr);
}

}  // namespace
}  // namespace profile_test
