/*
 * Lets single notes go by untouched in a first-tutorial song and checks which dim-round counter
 * each miss lands in. The record marks the song as the tutorial, and the installed hook says
 * whether the dim round is on; a miss is counted there only when both hold.
 */
#include <gtest/gtest.h>

#include <memory>

#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Hooks/TutorialDimRoundHook.h"
#include "match/Records/CVPGameData.h"
#include "match/tests/support/MatchTestScene.h"

using namespace Match;

namespace {

using rhythm_test::MakeNote;

// Misses of the first solo song, sorted into the tutorial's dim round by tile kind.
class CVPTutorialMissTest : public match_test::MatchSceneTest {
protected:
    void SetUp() override {
        MatchSceneTest::SetUp();
        auto gameData = std::make_shared<CVPGameData>();
        gameData->IsFirstTimeTutorial = true;
        context->gameConfigs().push_back(gameData);
        config->isAutoRewind = false;
        // Reads the flag at the time of each question, so a test may set it after SetUp. The hook
        // keeps a pointer to the fixture, which is why TearDown uninstalls it.
        TutorialDimRoundHook::Install([this] { return inDimRound; });
    }
    void TearDown() override {
        TutorialDimRoundHook::Uninstall();
        MatchSceneTest::TearDown();
    }

    // What the tutorial overlay answers.
    bool inDimRound = false;
};

TEST_F(CVPTutorialMissTest, DimRoundMissesCountByKind) {
    struct Case {
        const char* type;
        int32_t normal, longs, swipe, spacebar;
    };
    // Each row expects a single 1, in the counter of its own kind. Since every case also expects 0
    // in the others, the counts must start again after each reset.
    for (const Case& c : {Case{"short", 1, 0, 0, 0}, Case{"long", 0, 1, 0, 0}, Case{"swipe", 0, 0, 1, 0},
                          Case{"perfect", 0, 0, 0, 1}}) {
        inDimRound = true;
        // Only the long note is given a length, 0.5 s.
        Start({MakeNote(3, 1, c.type, c.type[0] == 'l' ? 0.5f : 0)});
        const auto data = matchData();
        ASSERT_TRUE(StepUntil([&] { return data->MissHits() > 0; })) << c.type;
        EXPECT_EQ(data->DimRoundNormalNoteFail(), c.normal) << c.type;
        EXPECT_EQ(data->DimRoundLongNoteFail(), c.longs) << c.type;
        EXPECT_EQ(data->DimRoundSwipeNoteFail(), c.swipe) << c.type;
        EXPECT_EQ(data->DimRoundSpaceBarFail(), c.spacebar) << c.type;
        // The catch-all counter stays at zero because each of these four kinds has a counter of
        // its own.
        EXPECT_EQ(data->DimRoundOtherNoteFail(), 0);
        context->StopGame();
        context->ResetGame();
    }
}

TEST_F(CVPTutorialMissTest, MissesAfterTheDimRoundBelongToTheSong) {
    // The record still marks the tutorial here, so the hook's answer is the only difference from
    // the test above.
    inDimRound = false;
    Start({MakeNote(3)});
    const auto data = matchData();
    // The miss has to happen first, or the zero below would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return data->MissHits() > 0; }));
    EXPECT_EQ(data->DimRoundNormalNoteFail(), 0);
}

}  // namespace
