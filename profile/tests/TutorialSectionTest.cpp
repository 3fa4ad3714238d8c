/*
 * Checks how the tutorial section records finished topics, read both from the live profile and
 * from the JSON files the saver collects. Under the app review flag, initializing the section
 * marks five topics in a fixed order, with one save for each topic not yet present. The flag
 * counts only at that moment, so a test has to set it beforehand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "profile/Profile/Tutorial/TutorialSection.h"
#include "profile/tests/ProfileHarness.h"

using namespace GameSettings;

namespace {

using Topics = std::vector<int>;

class TutorialSectionTest : public profile_testing::ProfileHarness {
protected:
    static Topics DoneIn(const engine::Json& file) { return file["tutorial"]["done_topics"].get<Topics>(); }
    // The flag is shared by all profiles, not held by one, so it keeps its value until set again.
    static void SetAppReview(bool underReview) {
        RemoteConfigDocument::FirebaseConfig.app_review_status = underReview;
    }
};

TEST_F(TutorialSectionTest, AppReviewMarksTheOnboardingTopicsOneSaveEach) {
    // Topics already in the file keep their place and cost no save: starting from 9003, four saves
    // follow, the first adding 9002 behind it.
    const struct {
        const char* name;
        Topics before;
        std::vector<Topics> saves;
    } cases[] = {
        {"fresh profile",
         {},
         {{9002},
          {9002, 9003},
          {9002, 9003, 1001},
          {9002, 9003, 1001, 1002},
          {9002, 9003, 1001, 1002, 9001}}},
        {"one already done",
         {9003},
         {{9003, 9002}, {9003, 9002, 1001}, {9003, 9002, 1001, 1002}, {9003, 9002, 1001, 1002, 9001}}},
        {"all already done", {9001, 9002, 9003, 1001, 1002}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = R"({"tutorial":{"done_topics":[)";
        for (size_t i = 0; i < c.before.size(); ++i)
            file += (i ? "," : "") + std::to_string(c.before[i]);
        WriteFile(file + "]}}");
        const auto& profile = StartProfile();
        // Only the tutorial's own saves count: the other sections may save while the profile starts.
        const size_t first = saver().Files.size();
        SetAppReview(true);
        // The profile started with the flag off, so the section is initialized again by hand to
        // make it look at the flag.
        profile->Tutorial->Initialize();
        // Left on, the flag would mark topics while the next case's profile starts, before its
        // saves are counted.
        SetAppReview(false);
        std::vector<Topics> saves;
        for (size_t i = first; i < saver().Files.size(); ++i)
            saves.push_back(DoneIn(saver().Files[i]));
        EXPECT_EQ(saves, c.saves);
    }
}

TEST_F(TutorialSectionTest, StartingUnderAppReviewWritesTheTopicsInOrder) {
    SetAppReview(true);
    const auto& profile = StartProfile();
    EXPECT_EQ(DoneIn(saver().Files.back()), (Topics{9002, 9003, 1001, 1002, 9001}));
    EXPECT_TRUE(profile->Tutorial->IsTopicDone(TutorialTopic::PlayPrototype));
    EXPECT_FALSE(profile->Tutorial->IsTopicDone(TutorialTopic::CareerPass));
}

TEST_F(TutorialSectionTest, WithoutAppReviewNothingIsMarked) {
    const auto& profile = StartProfile();
    EXPECT_TRUE(profile->Tutorial->DoneTopics().empty());
    // A flag that arrives after the start marks nothing until the next start.
    SetAppReview(true);
    EXPECT_FALSE(profile->Tutorial->IsTopicDone(TutorialTopic::FirstGameplayTutorial));
}

TEST_F(TutorialSectionTest, MarkingATopicTwiceKeepsOneEntryAndSavesOnce) {
    const auto& profile = StartProfile();
    // Starting may save too, so only the growth from here counts.
    const int savesBefore = saver().Saves();
    profile->Tutorial->MarkTopicDone(TutorialTopic::DancerList);
    profile->Tutorial->MarkTopicDone(TutorialTopic::DancerList);
    EXPECT_EQ(saver().Saves(), savesBefore + 1);
    // DancerList is stored as its number, 2.
    EXPECT_EQ(DoneIn(saver().Files.back()), (Topics{2}));
}

TEST_F(TutorialSectionTest, ARepeatedTopicInTheFileIsKeptOnce) {
    // 4 is ProfileRenamed and 1 is CareerPass; the first 4 keeps its place and the second is
    // dropped.
    WriteFile(R"({"tutorial":{"done_topics":[4,1,4]}})");
    const auto& profile = LoadProfile();
    EXPECT_EQ(profile->Tutorial->DoneTopics(),
              (std::vector<TutorialTopic>{TutorialTopic::ProfileRenamed, TutorialTopic::CareerPass}));
}

}  // namespace
