/*
 * Checks the result popup and its leaderboard rows. The row tests need just the engine: they build
 * rows by hand and follow the staggered appearance and the score text. The popup tests open it in
 * the menu with three players and look at the claim button, the shown rank, the two tables and
 * quick tab changes. Row makes the player data for both.
 */
#include "screens/UI/Popups/GameResultPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/UI/Animator.h"
#include "platform/UI/Text.h"
#include "platform/tests/support/EngineTest.h"
#include "screens/UI/Popups/LeaderResultItem.h"
#include "screens/UI/Popups/PerformanceTableItem.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/tests/MenuTest.h"

namespace screens_testing {
namespace {

using Screens::GameResultPopup;
using Screens::LeaderResultItem;

constexpr const char* kResultPanel = "KView/Popup/GameResultPopup/Panel/";

std::string At(const std::string& child) {
    return kResultPanel + child;
}

// Derives name and hits from the rank, so a row on screen can be traced to its player: rank 3
// gives "P3" and 30 perfect hits.
GameResultPopup::PlayerResultData Row(int32_t rank, bool isPlayer, int32_t score) {
    GameResultPopup::PlayerResultData row;
    row.Rank = rank;
    row.PlayerName = "P" + std::to_string(rank);
    row.Score = score;
    row.IsPlayer = isPlayer;
    row.GradeRank = "A";
    row.PerfectHits = 10 * rank;
    return row;
}

class ResultRowTest : public engine::testing::EngineTest {};

TEST_F(ResultRowTest, RowsAppearStaggeredOnUnscaledTime) {
    const auto data = Row(1, true, 12345);
    std::vector<engine::Animator*> animators;
    std::vector<LeaderResultItem*> rows;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Row" + std::to_string(i));
        object->SetActive(false);
        auto* row = object->AddComponent<LeaderResultItem>();
        row->_animator = object->AddComponent<engine::Animator>();
        row->_animator->AddState("Idle", 1, true);
        row->_scoreText = object->AddComponent<engine::ui::Text>();
        animators.push_back(row->_animator.get());
        rows.push_back(row);
    }
    for (int i = 0; i < 3; ++i) {
        // All rows share the same data and differ in the index alone, so the delay can come from
        // nothing else.
        rows[i]->Setup(&data, i);
        rows[i]->SetActive(true);
    }
    EXPECT_EQ(rows[0]->_scoreText->text(), "12,345<size=50%>pts</size>");
    // One digit per row in order, so "110" means the first two rows have been triggered and the
    // third has not.
    const auto triggered = [&] {
        std::string seen;
        for (auto* animator : animators)
            seen += animator->GetTrigger("Appear") ? '1' : '0';
        return seen;
    };
    Step(2);
    // After 2 frames, about 0.033 s, just the first row may have started. The later checks fall at
    // 10 and 19 frames in total, so one more row has to start in each gap.
    EXPECT_EQ(triggered(), "100");
    Step(8);  // 0.167 s at 60 fps
    EXPECT_EQ(triggered(), "110");
    Step(9);  // 0.317 s
    EXPECT_EQ(triggered(), "111");
}

TEST_F(ResultRowTest, ScoreShowsGroupedDigitsAndASmallSuffix) {
    EXPECT_EQ(LeaderResultItem::ScoreText(12345), "12,345<size=50%>pts</size>");
    EXPECT_EQ(LeaderResultItem::ScoreText(0), "0<size=50%>pts</size>");
}

class GameResultPopupTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        OpenMenu();
    }
    void Open() {
        auto data = std::make_shared<GameResultPopup::Data>();
        // The player is placed second, so a popup that showed the winner's rank or the first row's
        // would be noticed.
        data->PlayerResults = {Row(1, false, 900), Row(2, true, 800), Row(3, false, 700)};
        Screens::ShowPopup::GameResult(data);
        Step(30);
    }
};

TEST_F(GameResultPopupTest, WithoutAnAdDueTheClaimIsUsableAtOnceAndTheRankIsThePlayers) {
    Open();
    EXPECT_TRUE(InteractableAt(At("ClaimButton")));
    EXPECT_EQ(Node(At("Rank"))["state"], "2");
    // Row names count from 0: Row1 is the second player, and Row2 below is the third with 10 * 3 =
    // 30 perfect hits.
    EXPECT_EQ(TextAt(At("Leaderboard/Row1/Name")), "P2");
    EXPECT_EQ(TextAt(At("PerformanceTable/Row2/Perfect")), "30");
}

TEST_F(GameResultPopupTest, TwoTabSwitchesWithinTheDelayKeepOnlyTheLast) {
    Open();
    ASSERT_TRUE(ActiveAt(At("Leaderboard")));
    ASSERT_TRUE(Screens::UiDriver::Tap(At("PerformanceTab")));
    // 6 frames, 0.1 s at 60 fps, so the second tap comes while the first switch is still waiting.
    Step(6);
    ASSERT_TRUE(Screens::UiDriver::Tap(At("LeaderboardTab")));
    // Past the moment the first switch would have swapped the pages.
    Step(16);
    // 6 + 16 = 22 frames after the first tap. A first switch that had not been cancelled would
    // have brought up the performance table by now.
    EXPECT_FALSE(ActiveAt(At("PerformanceTable")));
    Step(14);
    EXPECT_TRUE(ActiveAt(At("Leaderboard")));
    EXPECT_FALSE(ActiveAt(At("PerformanceTable")));
    // A single switch left to finish does swap the pages, which shows that the checks above did
    // not pass because the tabs were dead.
    ASSERT_TRUE(Screens::UiDriver::Tap(At("PerformanceTab")));
    Step(30);
    EXPECT_FALSE(ActiveAt(At("Leaderboard")));
    EXPECT_TRUE(ActiveAt(At("PerformanceTable")));
}

}  // namespace
}  // namespace screens_testing
