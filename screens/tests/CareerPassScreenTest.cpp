/*
 * Drives the career pass panel and the screen behind it with a three-level pass, checking their
 * texts, states, claims, toasts, music and first-visit tutorial. Tests change the profile through
 * AddPoints and UnlockPremium, then read the outcome at paths under KView. The panel has to be
 * mounted before OpenScreen is called, because that helper reaches the screen by tapping it.
 * Whether the tutorial topic is already done in SetUp decides if opening the screen explains the
 * pass or scrolls to a row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Audio/AudioClip.h"
#include "platform/tests/support/LogCapture.h"
#include "screens/Scene/Templates/CareerPassTemplate.h"
#include "screens/UI/Popups/RewardsPopup.h"
#include "screens/UI/Screens/CareerPassCheckpointItem.h"
#include "screens/UI/Screens/CareerPassPanel.h"
#include "screens/UI/Screens/CareerPassScreen.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/tests/MenuPageTest.h"

namespace screens_testing {
namespace {

using LiveContent::ResourceType;
using Screens::CareerPassScreen;
using Screens::UiDriver;

// Three levels at 100, 200 and 300 points: level 0 gives 100 coins (premium: 5 gems), level 1 200 coins
// and no premium reward, level 2 10 gems (premium: 50 coins).
constexpr const char* kPass = R"({
  "CoinResourceItem": [{"uid": "c100", "amount": 100, "type": 1}, {"uid": "c200", "amount": 200, "type": 1}, {"uid": "c50", "amount": 50, "type": 1}],
  "GemResourceItem": [{"uid": "g5", "amount": 5, "type": 2}, {"uid": "g10", "amount": 10, "type": 2}],
  "PassLevel": [{"uid": "l0", "requiredPoints": 100, "refFreeReward": "c100", "refPremiumReward": "g5"},
                {"uid": "l1", "requiredPoints": 200, "refFreeReward": "c200"},
                {"uid": "l2", "requiredPoints": 300, "refFreeReward": "g10", "refPremiumReward": "c50"}],
  "CareerPass": [{"uid": "cp", "id": "default", "refLevels": ["l0", "l1", "l2"]}]
})";

// The trailing slash lets child names be appended directly. The same string is also passed to
// StateAt unchanged to read the state of the screen itself.
constexpr const char* kCareerPassScreen = "KView/Screen/CareerPassScreen/";

class CareerPassScreenTest : public MenuPageTest {
protected:
    const char* Content() const override { return kPass; }
    void SetUp() override {
        MenuPageTest::SetUp();
        OpenMenu();
        // Done, so the screen scrolls to the first claimable row instead of explaining the pass.
        Profile::Instance()->Tutorial->MarkTopicDone(TutorialTopic::CareerPass);
    }

    static CareerPassSection& Pass() { return *Profile::Instance()->CareerPass; }
    // Points run through the levels in order, and what a finished level does not need counts
    // towards the next one.
    static void AddPoints(int32_t points) { Pass().AddPoints("default", points); }

    // Returns null when the tap did not bring up a screen object, so callers assert on the result
    // before using it.
    CareerPassScreen* OpenScreen() {
        Tap("KView/CareerPassPanel");
        const engine::GameObject* object = UiDriver::Find("KView/Screen/CareerPassScreen");
        return object ? object->GetComponent<CareerPassScreen>() : nullptr;
    }
    // Gives the path of the free or premium half of one row. Levels count from 0 here although the
    // UI shows them from 1, and at() throws for a missing row instead of reading past the end.
    std::string Checkpoint(const CareerPassScreen& screen, int level, bool premium) const {
        return UiDriver::PathOf(screen.levelItems().at(static_cast<size_t>(level))->gameObject()) +
               (premium ? "/Premium" : "/Free");
    }
};

TEST_F(CareerPassScreenTest, ThePanelShowsTheNextLevelOnceALevelIsComplete) {
    // Exactly the 100 points level 0 requires: reaching the number completes the level, and
    // nothing is left over for the next, hence "2" and "0 / 200".
    AddPoints(100);
    Mount(Screens::CareerPassTemplate::PanelName);
    EXPECT_EQ(TextAt("KView/CareerPassPanel/Level"), "2");
    EXPECT_EQ(TextAt("KView/CareerPassPanel/Progress/Label"), "0 / 200");
    // The total is now 250. Level 0 uses 100 of it, which leaves 150 of the 200 that level 1
    // requires.
    AddPoints(150);
    EXPECT_EQ(TextAt("KView/CareerPassPanel/Level"), "2");
    EXPECT_EQ(TextAt("KView/CareerPassPanel/Progress/Label"), "150 / 200");
    EXPECT_EQ(StateAt("KView/CareerPassPanel"), "Normal");
}

TEST_F(CareerPassScreenTest, ClaimsGoLevelByLevelWithTheirAnswersOnScreen) {
    AddPoints(100);
    Mount(Screens::CareerPassTemplate::PanelName);
    CareerPassScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // Asserted rather than expected, because the Checkpoint calls below index into these rows.
    ASSERT_EQ(screen->levelItems().size(), 3u);
    EXPECT_EQ(TextAt(std::string(kCareerPassScreen) + "Header/Level"), "2");
    EXPECT_EQ(TextAt(std::string(kCareerPassScreen) + "Header/Progress/Label"), "0 / 200");
    EXPECT_EQ(StateAt(kCareerPassScreen), "Free");
    // With 100 points each kind of state shows up: the free reward of level 0 is reached, its
    // premium twin is reached but the premium track is not unlocked, and level 1 is still short of
    // points.
    EXPECT_EQ(StateAt(Checkpoint(*screen, 0, false)), "Claimable");
    EXPECT_EQ(StateAt(Checkpoint(*screen, 0, true)), "Locked");
    EXPECT_EQ(StateAt(Checkpoint(*screen, 1, false)), "NotClaimable");
    EXPECT_FALSE(ActiveAt(Checkpoint(*screen, 1, true))) << "level 1 has no premium reward";
    EXPECT_TRUE(InteractableAt(std::string(kCareerPassScreen) + "ClaimAllButton"));

    // Read before the first claim, so the later checks compare against a difference and do not
    // depend on the starting balance.
    const int32_t coins = Inventory().GetCurrency(ResourceType::Coin);
    // A tap on a locked premium reward grants nothing: no popup opens and the state stays as it
    // was.
    Tap(Checkpoint(*screen, 0, true) + "/ClaimButton");
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(StateAt(Checkpoint(*screen, 0, true)), "Locked");

    Tap(Checkpoint(*screen, 1, false) + "/ClaimButton");
    EXPECT_EQ(ToastsSaying("Not enough progress!"), 1);
    EXPECT_EQ(TopPopup(), "");

    Tap(Checkpoint(*screen, 0, false) + "/ClaimButton");
    EXPECT_EQ(TopPopup(), "RewardsPopup");
    EXPECT_EQ(ShownRewards(), (std::vector<LocalResourceItem>{LocalResourceItem(ResourceType::Coin, 100)}));
    // The coins are already in the inventory while the popup is still open, so the grant does not
    // wait for the popup to be closed.
    EXPECT_EQ(Inventory().GetCurrency(ResourceType::Coin), coins + 100);
    EXPECT_EQ(StateAt(Checkpoint(*screen, 0, false)), "Claimed");
    // The free reward of level 0 was the only one within reach. The locked premium reward beside
    // it does not keep the button on.
    EXPECT_FALSE(InteractableAt(std::string(kCareerPassScreen) + "ClaimAllButton"));
    // Closed here so that the empty TopPopup below proves the repeated claim opened nothing new.
    Tap("KView/Popup/RewardsPopup/Panel/CloseButton");

    Tap(Checkpoint(*screen, 0, false) + "/ClaimButton");
    EXPECT_EQ(ToastsSaying("Already claimed!"), 1);
    EXPECT_EQ(TopPopup(), "");

    // The button is off with nothing to claim, so its action is called as a late tap would reach it.
    screen->OnClaimAllRewardsClicked();
    Settle();
    EXPECT_EQ(ToastsSaying("No rewards to claim!"), 1);
    // Still one grant of 100, after both the repeated claim and the claim-all call.
    EXPECT_EQ(Inventory().GetCurrency(ResourceType::Coin), coins + 100);
}

TEST_F(CareerPassScreenTest, ClaimAllGrantsEveryReachedRewardInOneMergedPopup) {
    // The screen is opened with no points, so everything checked after AddPoints comes from the
    // open screen refreshing itself.
    Mount(Screens::CareerPassTemplate::PanelName);
    CareerPassScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(InteractableAt(std::string(kCareerPassScreen) + "ClaimAllButton"));
    // 600 is 100 + 200 + 300, which completes all three levels exactly. The header then stays at
    // the last level, "3", rather than counting on to "4".
    AddPoints(600);
    EXPECT_EQ(TextAt(std::string(kCareerPassScreen) + "Header/Level"), "3");
    EXPECT_EQ(StateAt(UiDriver::PathOf(screen->levelItems()[2]->gameObject())), "Fulfilled");
    EXPECT_EQ(StateAt(Checkpoint(*screen, 2, false)), "Claimable");
    ASSERT_TRUE(InteractableAt(std::string(kCareerPassScreen) + "ClaimAllButton"));
    Tap(std::string(kCareerPassScreen) + "ClaimAllButton");
    EXPECT_EQ(TopPopup(), "RewardsPopup");
    // Coins from levels 0 and 1 are merged, 100 + 200 = 300, and the gems of level 2 come first;
    // comparing vectors makes the order count. The 5 premium gems of level 0 are absent, otherwise
    // the gem entry would be 15.
    EXPECT_EQ(ShownRewards(), (std::vector<LocalResourceItem>{LocalResourceItem(ResourceType::Gem, 10),
                                                              LocalResourceItem(ResourceType::Coin, 300)}));
    for (int level = 0; level < 3; ++level)
        EXPECT_EQ(StateAt(Checkpoint(*screen, level, false)), "Claimed") << level;
    EXPECT_EQ(StateAt(Checkpoint(*screen, 0, true)), "Locked");
    EXPECT_FALSE(InteractableAt(std::string(kCareerPassScreen) + "ClaimAllButton"));
}

TEST_F(CareerPassScreenTest, PointsAddedWhileOpenFulfilRowsAndUnlockingPremiumOpensItsTrack) {
    Mount(Screens::CareerPassTemplate::PanelName);
    CareerPassScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(StateAt(UiDriver::PathOf(screen->levelItems()[1]->gameObject())), "NotFulfilled");
    // 300 covers levels 0 and 1 (100 + 200) with nothing left, so level 2 becomes the current
    // level at 0 of 300.
    AddPoints(300);
    EXPECT_EQ(StateAt(UiDriver::PathOf(screen->levelItems()[1]->gameObject())), "Fulfilled");
    EXPECT_EQ(StateAt(Checkpoint(*screen, 1, false)), "Claimable");
    EXPECT_EQ(StateAt(Checkpoint(*screen, 2, false)), "NotClaimable");
    EXPECT_TRUE(ActiveAt(UiDriver::PathOf(screen->levelItems()[2]->gameObject()) + "/CurrentLevel"));
    EXPECT_FALSE(ActiveAt(UiDriver::PathOf(screen->levelItems()[0]->gameObject()) + "/CurrentLevel"));
    // The fill hangs from its upper edge and its lower anchor moves down with progress, so the
    // value is 1 minus the progress: 1 is empty and 0 is full.
    const auto fillOf = [&](int level) {
        return screen->levelItems()[static_cast<size_t>(level)]->_levelProgressFill->anchorMin().y;
    };
    EXPECT_FLOAT_EQ(fillOf(0), 0.0f) << "a passed level is full";
    EXPECT_FLOAT_EQ(fillOf(1), 0.0f);
    EXPECT_FLOAT_EQ(fillOf(2), 1.0f) << "a level not begun is empty";
    // 150 of the 300 points of level 2 is half, so the anchor sits at 1 - 0.5.
    AddPoints(150);
    EXPECT_FLOAT_EQ(fillOf(2), 0.5f);
    // Level 0 was reached long before, so its premium reward becomes claimable at the moment of
    // unlocking, with no further points. The screen and the panel behind it both switch their
    // look.
    Pass().UnlockPremium("default");
    EXPECT_EQ(StateAt(kCareerPassScreen), "Premium");
    EXPECT_EQ(StateAt(Checkpoint(*screen, 0, true)), "Claimable");
    EXPECT_EQ(StateAt("KView/CareerPassPanel"), "Premium");
}

// A player who has not seen the pass screen yet.
class CareerPassFirstVisitTest : public CareerPassScreenTest {
protected:
    // Calls the SetUp of MenuPageTest directly and skips the one in between, which would mark the
    // tutorial topic as done.
    void SetUp() override {
        MenuPageTest::SetUp();
        OpenMenu();
    }
};

TEST_F(CareerPassFirstVisitTest, AFirstVisitExplainsThePassAndLaterVisitsScrollToWhatIsLeftToClaim) {
    // 350 completes levels 0 and 1 and leaves 50 towards level 2, so two free rewards are waiting.
    AddPoints(350);
    Mount(Screens::CareerPassTemplate::PanelName);
    CareerPassScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(menu->overlay()->CurrentTopic(), TutorialTopic::CareerPass);
    EXPECT_EQ(TextAt("TutorialOverlay/Content/NpcMessage/Text"),
              "Try to reach higher level to claim more exciting rewards");
    Settle();
    Tap("TutorialOverlay/Content/NpcMessage");
    Settle();
    // The topic counts as done once its message has been tapped away, which is what lets the
    // second visit below scroll instead of explaining again.
    EXPECT_TRUE(Profile::Instance()->Tutorial->IsTopicDone(TutorialTopic::CareerPass));

    // Level 0 claimed: the next visit scrolls to level 1, the earliest with a reward left.
    Tap(Checkpoint(*screen, 0, false) + "/ClaimButton");
    Tap("KView/Popup/RewardsPopup/Panel/CloseButton");
    // Moving to the loading screen leaves the pass screen, so the next OpenScreen is a real second
    // visit.
    Screens::GoToScreen::Loading();
    Settle();
    screen = OpenScreen();
    Settle();
    EXPECT_FLOAT_EQ(screen->_levelsScrollRect->content()->anchoredPosition().y, 320.0f)
        << "level 1's row at the top";
    // One view event for each of the two openings.
    EXPECT_EQ(SentNamed("level_pass_view").size(), 2u);
}

TEST_F(CareerPassScreenTest, TheScreensMusicPlaysWhileItIsShown) {
    Mount(Screens::CareerPassTemplate::PanelName);
    CareerPassScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->_bgmPlayer.get(), nullptr);
    // Each clip has 8000 * 60 samples at 8000 a second, a full minute, so neither runs out during
    // the test. They are put in after the first opening, which is why the screen is left and
    // opened again before playback is checked.
    screen->_bgmPlayer->_bgmPairs = {{engine::AudioClip::Create("Intro", 8000 * 60, 1, 8000),
                                      engine::AudioClip::Create("Loop", 8000 * 60, 1, 8000)}};
    Screens::GoToScreen::Loading();
    Settle();
    // The screen object is reused between visits, so the player prepared above is the one that
    // starts.
    ASSERT_EQ(OpenScreen(), screen);
    EXPECT_TRUE(screen->_bgmPlayer->IsPlaying());
    Screens::GoToScreen::Loading();
    Settle();
    EXPECT_FALSE(screen->_bgmPlayer->IsPlaying());
}

TEST_F(CareerPassScreenTest, AClaimPastTheLastLevelIsRefusedAsAnInvalidLevel) {
    // Enough points for the whole pass, so the refusal below can only come from the level number
    // and not from missing progress.
    AddPoints(600);
    Mount(Screens::CareerPassTemplate::PanelName);
    CareerPassScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    auto* checkpoint =
        UiDriver::Find(Checkpoint(*screen, 2, false))->GetComponent<Screens::CareerPassCheckpointItem>();
    // Rows are numbered 0 to 2, so 3 is the first number past the end. The item keeps its place in
    // the last row, and tapping it there sends the claim for level 3.
    checkpoint->Setup("default", 3, false);
    engine::testing::LogCapture logs;
    const int32_t coins = Inventory().GetCurrency(ResourceType::Coin);
    Tap(Checkpoint(*screen, 2, false) + "/ClaimButton");
    EXPECT_TRUE(logs.Contains("Unhandled claim result: InvalidLevel"));
    EXPECT_EQ(TopPopup(), "");
    EXPECT_EQ(Inventory().GetCurrency(ResourceType::Coin), coins);
}

TEST_F(CareerPassScreenTest, AMissingPassHidesThePanelAndLeavesTheScreenEmpty) {
    engine::GameObject* panel = Mount(Screens::CareerPassTemplate::PanelName);
    auto* widget = panel->GetComponent<Screens::CareerPassPanel>();
    widget->SetPassId("unknown");
    EXPECT_FALSE(panel->activeSelf());
    auto data = std::make_shared<CareerPassScreen::Data>();
    data->PassId = "unknown";
    // The panel has just hidden itself for the unknown id and cannot be tapped, so the screen is
    // opened directly with the same id in its data.
    Screens::GoToScreen::CareerPass(data);
    Settle();
    auto* screen = UiDriver::Find("KView/Screen/CareerPassScreen")->GetComponent<CareerPassScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->levelItems().empty());
    Tap(std::string(kCareerPassScreen) + "ClaimAllButton");
    // The toast shows that the tap reached the claim-all action, so a missing pass is reported
    // there and not by switching the button off.
    EXPECT_EQ(ToastsSaying("Configuration error"), 1);
}

}  // namespace
}  // namespace screens_testing
