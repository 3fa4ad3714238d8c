/*
 * Builds the result popup: a framed panel with two tabs over two pages, a reward list and a claim
 * button. Both pages get the same number of rows from one shared row builder, and each page then
 * adds the widgets of its own row type. The tab buttons call straight into the popup component,
 * which also receives the pages and rows in its fields.
 */
#include "screens/Scene/Templates/GameResultPopupTemplate.h"

#include <string>

#include "platform/Events/Delegate.h"
#include "platform/UI/Animator.h"
#include "platform/UI/CanvasGroup.h"
#include "screens/Scene/Templates/ResourceItemViewTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Common/ResourceItemViewList.h"
#include "screens/UI/Popups/GameResultPopup.h"
#include "screens/UI/Popups/LeaderResultItem.h"
#include "screens/UI/Popups/PerformanceTableItem.h"

namespace Screens {

namespace {

// A row object, hidden until the popup fills it, with the common widgets of both row kinds.
template <typename Row>
Row* RowBase(engine::Transform* page, int index) {
    // Rows go down in steps of 140 from y 200, so indexes 0, 1 and 2 land at 200, 60 and -80, with
    // 20 between rows 120 high.
    engine::GameObject* object = UiBuilder::Child(page, "Row" + std::to_string(index), {800, 120},
                                                  {0, 200 - 140 * static_cast<float>(index)});
    // Row can be any component type that has the fields assigned below; a missing or renamed field
    // shows up as a compile error where the template is used.
    auto* row = object->AddComponent<Row>();
    engine::Transform* at = object->transform();
    row->_rankVisualState =
        UiBuilder::States(UiBuilder::Child(at, "Rank", {80, 80}, {-340, 0}), {"1", "2", "3"});
    // The state names are given in this order, from "S" down to "C"; keep it in step with any code
    // that picks a grade by index.
    row->_gradeRankVisualState =
        UiBuilder::States(UiBuilder::Child(at, "Grade", {80, 80}, {340, 0}), {"S", "A", "B", "C"});
    row->_playerHighlightVisualState =
        UiBuilder::States(UiBuilder::Child(at, "Highlight", {800, 120}), {"None", "Player"});
    row->_playerNameText = UiBuilder::Label(at, "Name", "", {300, 60}, {-120, 0});
    row->_scoreText = UiBuilder::Label(at, "Score", "", {200, 60}, {160, 0});
    auto* animator = object->AddComponent<engine::Animator>();
    animator->AddState("Idle", 1, true);
    animator->AddState("Appear", 0.3f);
    animator->AddState("Disappear", 0.3f);
    // In both transitions the second and third arguments share one name, so the trigger is called
    // the same as the state it leads to.
    animator->AddTriggerTransition("", "Appear", "Appear");
    animator->AddTriggerTransition("", "Disappear", "Disappear");
    row->_animator = animator;
    // Deactivated last, once the widgets and the animator are in place; the caller can still add
    // children and set fields on the inactive row.
    object->SetActive(false);
    return row;
}

}  // namespace

void GameResultPopupTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    engine::Transform* panel = UiBuilder::PopupFrame(root, {900, 1400});
    auto* popup = root.AddComponent<GameResultPopup>();
    // The popup must exist before the tabs are made, because their click delegates bind to its
    // address.
    popup->transition = assets.popupTransition;
    popup->_gameFlowController = assets.gameFlowController;
    popup->_rankVisualState =
        UiBuilder::States(UiBuilder::Child(panel, "Rank", {200, 200}, {0, 560}), {"1", "2", "3"});
    engine::ui::Button* leaderboardTab =
        UiBuilder::Button(panel, "LeaderboardTab", "Leaderboard", {-220, 400});
    // The delegate holds a plain pointer to the popup; button and popup belong to the same object
    // tree under the root.
    leaderboardTab->onClick += engine::Delegate<>(popup, &GameResultPopup::OnLeaderboardButtonClicked);
    engine::ui::Button* performanceTab =
        UiBuilder::Button(panel, "PerformanceTab", "Performance", {220, 400});
    performanceTab->onClick += engine::Delegate<>(popup, &GameResultPopup::OnPerformanceTableButtonClicked);

    // Both pages have the same size and position, so they would overlap if shown together.
    engine::GameObject* leaderboard = UiBuilder::Child(panel, "Leaderboard", {800, 500}, {0, 80});
    engine::GameObject* performance = UiBuilder::Child(panel, "PerformanceTable", {800, 500}, {0, 80});
    popup->_leaderboardContent = leaderboard;
    popup->_performanceTableContent = performance;
    // Each pass adds one row to each page, so index i in either list is the object "Row" plus i
    // under its own page.
    for (int i = 0; i < RowCount; ++i) {
        auto* leader = RowBase<LeaderResultItem>(leaderboard->transform(), i);
        leader->_dancerHub = assets.dancerHub;
        leader->_avatarImage = UiBuilder::Picture(leader->transform(), "Avatar", {100, 100}, {-260, 0});
        popup->_leaderResultItems.emplace_back(leader);
        auto* row = RowBase<PerformanceTableItem>(performance->transform(), i);
        engine::Transform* at = row->transform();
        // The five counters are 80 wide and sit 80 apart, from x -40 to 280, so they fill one line
        // without overlapping.
        row->_streakText = UiBuilder::Label(at, "Streak", "", {80, 60}, {-40, -40});
        row->_perfectHitsText = UiBuilder::Label(at, "Perfect", "", {80, 60}, {40, -40});
        row->_greatHitsText = UiBuilder::Label(at, "Great", "", {80, 60}, {120, -40});
        row->_coolHitsText = UiBuilder::Label(at, "Cool", "", {80, 60}, {200, -40});
        row->_missHitsText = UiBuilder::Label(at, "Miss", "", {80, 60}, {280, -40});
        popup->_performanceTableItems.emplace_back(row);
    }
    // With this page off, the popup starts on the leaderboard.
    performance->SetActive(false);

    engine::GameObject* rewards = ResourceItemViewTemplate::BuildList(panel, "Rewards");
    popup->_rewards = rewards->GetComponent<ResourceItemViewList>();
    engine::ui::Button* claim = UiBuilder::Button(panel, "ClaimButton", "Claim", {0, -560});
    popup->_claimButton = claim;
    // The group sits on the claim button's own object, so it is separate from the rest of the
    // panel.
    popup->_canvasClaimButton = claim->gameObject()->AddComponent<engine::CanvasGroup>();
}

}  // namespace Screens
