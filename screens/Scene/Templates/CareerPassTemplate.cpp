/*
 * Builds the three career pass objects: the full screen, one level row and the small home panel.
 * The screen does not build its rows; it instantiates the row by RowName and keeps that copy as a
 * hidden template. Each row in turn instantiates the resource item twice, once per checkpoint, so
 * both prefabs have to be registered before their users are built. Builders add a component and
 * then fill its fields, which works because the root wakes only once it is whole.
 */
#include "screens/Scene/Templates/CareerPassTemplate.h"

#include "platform/Core/Prefab.h"
#include "platform/UI/VisualState.h"
#include "screens/Scene/Templates/MenuMusicTemplate.h"
#include "screens/Scene/Templates/ResourceItemViewTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Screens/CareerPassPanel.h"
#include "screens/UI/Screens/CareerPassScreen.h"
#include "view_framework/UI/ProgressBar/ProgressBar.h"

namespace Screens {

namespace {

// A bar whose fill's right edge shows the fraction, with a "Label" over it.
Keltonar::Vantrel::ProgressBar* Bar(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position,
                                    engine::ui::Text*& label) {
    // The bar and its text go to different fields of the caller, so the bar is the return value
    // and the text comes back through label, overwriting whatever it held.
    engine::GameObject* object = UiBuilder::Child(parent, "Progress", size, position);
    object->AddComponent<engine::ui::Image>();
    auto* bar = object->AddComponent<Keltonar::Vantrel::ProgressBar>();
    bar->fill = UiBuilder::Child(object->transform(), "Fill")->AddComponent<engine::ui::Image>();
    label = UiBuilder::Label(object->transform(), "Label", "", size);
    return bar;
}

// One reward box of a row, free or premium. Both kinds have the same children and the same four
// states; the caller tells them apart by name and x alone.
CareerPassCheckpointItem* Checkpoint(engine::Transform* parent, const char* name, float x) {
    engine::GameObject* object = UiBuilder::Child(parent, name, {300, 260}, {x, 0});
    object->AddComponent<engine::ui::Image>();
    auto* checkpoint = object->AddComponent<CareerPassCheckpointItem>();
    checkpoint->_visualState = UiBuilder::States(
        object, {CareerPassCheckpointItem::ClaimedState, CareerPassCheckpointItem::LockedState,
                 CareerPassCheckpointItem::NotClaimableState, CareerPassCheckpointItem::ClaimableState});
    // The clone is renamed so its path is "Reward" whatever the prefab is called. Without a clone
    // _rewardView stays unset and the checkpoint is still returned with its button.
    engine::GameObject* reward =
        engine::Instantiate(engine::Prefab(ResourceItemViewTemplate::Name), object->transform());
    if (reward) {
        reward->setName("Reward");
        checkpoint->_rewardView = reward->GetComponent<ResourceItemView>();
    }
    checkpoint->_claimButton = UiBuilder::Button(object->transform(), "ClaimButton", "Claim", {0, -100});
    return checkpoint;
}

}  // namespace

void CareerPassTemplate::BuildScreen(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    root.AddComponent<engine::ui::Image>();
    auto* screen = root.AddComponent<CareerPassScreen>();
    // The states sit on the root itself, so one switch between premium and free covers the whole
    // screen.
    screen->_visualState =
        UiBuilder::States(&root, {CareerPassScreen::PremiumState, CareerPassScreen::FreeState});
    engine::GameObject* header = UiBuilder::Child(root.transform(), "Header", {1080, 300}, {0, 800});
    screen->_levelLabel = UiBuilder::Label(header->transform(), "Level", "", {200, 120}, {-400, 0});
    // Bar needs a raw pointer variable to write to, so a local takes the text and is copied to the
    // field afterwards.
    engine::ui::Text* label = nullptr;
    screen->_levelProgress = Bar(header->transform(), {600, 60}, {100, 0}, label);
    screen->_levelProgressLabel = label;
    screen->_backButton = UiBuilder::Button(root.transform(), "BackButton", "Back", {-380, 900});
    screen->_claimAllRewardsButton =
        UiBuilder::Button(root.transform(), "ClaimAllButton", "Claim all", {0, -850});
    engine::ui::ScrollRect* scroll =
        UiBuilder::ScrollView(root.transform(), "Levels", {1040, 1400}, {0, -50}, 3000);
    screen->_levelsScrollRect = scroll;
    // Rows belong under the scroll view's content, the part that moves; the item template below is
    // kept out of it.
    screen->_levelItemContainer = scroll->content()->transform();
    screen->_bgmPlayer = MenuMusicTemplate::Build("Music", root.transform(), assets);
    // The template row hangs under the scroll view and not its content, so it is not counted or
    // laid out among the real rows, and it is inactive so it does not show. If the prefab gives no
    // object, _levelItemTemplate stays unset.
    engine::GameObject* row = engine::Instantiate(engine::Prefab(RowName), scroll->transform());
    if (row) {
        row->setName("ItemTemplate");
        row->SetActive(false);
        screen->_levelItemTemplate = row->GetComponent<CareerPassLevelItem>();
    }
}

void CareerPassTemplate::BuildRow(engine::GameObject& root, const MenuAssets&) {
    root.AddComponent<engine::RectTransform>()->setSizeDelta({1000, 300});
    auto* row = root.AddComponent<CareerPassLevelItem>();
    row->_visualState = UiBuilder::States(
        &root, {CareerPassLevelItem::FulfilledState, CareerPassLevelItem::NotFulfilledState});
    // The fill has a width of 40 but a height of 0, which leaves its height to the distance
    // between its anchors. The upper anchor is then put at the row's top edge, halfway across.
    row->_levelProgressFill =
        UiBuilder::Picture(root.transform(), "Fill", {40, 0}, {0, 0})->GetComponent<engine::RectTransform>();
    row->_levelProgressFill->setAnchorMax({0.5f, 1});
    row->_levelLabel = UiBuilder::Label(root.transform(), "Level", "", {120, 90});
    row->_currentLevelIndicator =
        UiBuilder::Picture(root.transform(), "CurrentLevel", {140, 140})->gameObject();
    // The boxes are 300 wide and their positions 600 apart, which leaves a gap of 300 between them
    // for the 120 wide level label and the 140 wide current level mark.
    row->_freeCheckpoint = Checkpoint(root.transform(), "Free", -300);
    row->_premiumCheckpoint = Checkpoint(root.transform(), "Premium", 300);
}

// The button is on the root, so the whole 500 by 160 panel takes the press, not a child. No assets
// are needed here, but the parameter stays because the signature must fit
// MenuViewTemplate::Builder.
void CareerPassTemplate::BuildPanel(engine::GameObject& root, const MenuAssets&) {
    root.AddComponent<engine::RectTransform>()->setSizeDelta({500, 160});
    root.AddComponent<engine::ui::Image>();
    auto* panel = root.AddComponent<CareerPassPanel>();
    panel->_visualState =
        UiBuilder::States(&root, {CareerPassPanel::PremiumState, CareerPassPanel::NormalState});
    panel->_levelText = UiBuilder::Label(root.transform(), "Level", "", {120, 120}, {-180, 0});
    engine::ui::Text* label = nullptr;
    panel->_progressBar = Bar(root.transform(), {300, 50}, {60, 0}, label);
    panel->_progressText = label;
    panel->_panelButton = root.AddComponent<engine::ui::Button>();
}

}  // namespace Screens
