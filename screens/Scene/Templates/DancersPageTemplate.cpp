/*
 * Builds the dancers page and the cell its list repeats, along with the rarity marker and name
 * plate that the unlock popup also uses. The page instantiates the cell by CellName and keeps it
 * as the list's hidden template, so the cell must be registered before the page is built. Rarity
 * runs through all of it in one order, common, rare, epic, legendary, both for sprite lists and
 * for state names.
 */
#include "screens/Scene/Templates/DancersPageTemplate.h"

#include "platform/Core/Prefab.h"
#include "screens/Scene/MenuAssets.h"
#include "screens/Scene/Templates/ResourceItemViewTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Common/DancerNameView.h"
#include "screens/UI/Screens/DancerView.h"
#include "screens/UI/Screens/DancerViewList.h"
#include "screens/UI/Screens/DancersPage.h"
#include "screens/UI/Showcase/CharacterRotationDragHandler.h"
#include "view_framework/UI/BadgeNotification/BadgeNotificationView.h"

namespace Screens {

// Loads one sprite per rarity by joining prefix and rarity: "name_bg_" gives "name_bg_common" at
// index 0 up to "name_bg_legendary" at index 3. An entry is added for each rarity whatever the
// lookup returns, so the list has four entries and the indexes do not shift.
std::vector<std::shared_ptr<engine::Sprite>> DancersPageTemplate::SpritesByRarity(const char* prefix) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (const char* rarity : {"common", "rare", "epic", "legendary"})
        sprites.push_back(MenuAssets::Picture(std::string(prefix) + rarity));
    return sprites;
}

// The state names follow the order used by SpritesByRarity, so a position means the same rarity in
// both. Change the two together.
engine::ui::VisualState* DancersPageTemplate::BuildRarityState(engine::Transform* parent,
                                                               engine::Vector2 position) {
    return UiBuilder::States(UiBuilder::Child(parent, "Rarity", {40, 40}, position),
                             {"Common", "Rare", "Epic", "Legendary"});
}

// Background and badge each get their own sprite list and no sprite of their own here, so the view
// has to be given a dancer's rarity before the plate looks right.
engine::GameObject* DancersPageTemplate::BuildNameView(engine::Transform* parent, engine::Vector2 position) {
    engine::GameObject* object = UiBuilder::Child(parent, "DancerName", {600, 120}, position);
    auto* view = object->AddComponent<DancerNameView>();
    view->_background = UiBuilder::Picture(object->transform(), "Background", {600, 120});
    view->_backgroundSpritesByRarity = SpritesByRarity("name_bg_");
    view->_rarityBadge = UiBuilder::Picture(object->transform(), "RarityBadge", {80, 80}, {-240, 0});
    view->_rarityBadgeSpritesByRarity = SpritesByRarity("rarity_badge_");
    view->_name = UiBuilder::Label(object->transform(), "Name", "", {440, 90}, {40, 0});
    return object;
}

void DancersPageTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    auto* page = root.AddComponent<DancersPage>();
    page->_vs = UiBuilder::States(&root, {DancersPage::NormalState, DancersPage::LockedState});
    page->_dancerHub = assets.dancerHub;
    page->_backgroundImage = UiBuilder::Picture(root.transform(), "Background", {1080, 1920});
    page->_backgroundSpritesByRarity = SpritesByRarity("dancer_bg_");
    engine::GameObject* showcase = UiBuilder::Child(root.transform(), "ShowcaseArea", {1080, 900}, {0, 400});
    // Alpha 0 keeps the image from hiding the dancer, while the area still has a graphic of 1080
    // by 900 on the object that holds the drag handler.
    showcase->AddComponent<engine::ui::Image>()->setColor({0, 0, 0, 0});
    showcase->AddComponent<CharacterRotationDragHandler>();
    page->_tutorialElements.DancerRect = showcase->GetComponent<engine::RectTransform>();
    page->_dancerNameView = BuildNameView(root.transform(), {0, -100})->GetComponent<DancerNameView>();

    // The unlock button, the change button and the selected mark all sit at (0, -220), so they
    // overlap whenever more than one of them is active.
    page->_unlockDancerButton = UiBuilder::Button(root.transform(), "UnlockButton", "Unlock", {0, -220});
    // The cost is a child of the unlock button, so it moves and disappears together with it.
    page->_dancerUnlockCost =
        ResourceItemViewTemplate::BuildList(page->_unlockDancerButton->transform(), "UnlockCost")
            ->GetComponent<ResourceItemViewList>();
    page->_changeDancerButton = UiBuilder::Button(root.transform(), "ChangeButton", "Select", {0, -220});
    // The mark's field holds the object and not its text, so the whole mark can be switched on and
    // off.
    page->_selectedMark =
        UiBuilder::Label(root.transform(), "SelectedMark", "Selected", {320, 90}, {0, -220})->gameObject();
    page->_changeBotDancerButton1 =
        UiBuilder::Button(root.transform(), "BotDancer1Button", "Bot 1", {-380, -220});
    page->_changeBotDancerButton2 =
        UiBuilder::Button(root.transform(), "BotDancer2Button", "Bot 2", {380, -220});

    engine::ui::ScrollRect* scroll =
        UiBuilder::ScrollView(root.transform(), "DancerList", {1040, 640}, {0, -620}, 2000);
    page->_tutorialElements.ListScrollRect = scroll;
    // The list component lives on the scroll view and adds its items to the content, the part that
    // moves.
    auto* list = scroll->gameObject()->AddComponent<DancerViewList>();
    list->container = scroll->content()->transform();
    // The template cell is placed beside the content and not in it, and is made inactive, so it is
    // neither laid out nor seen among the real cells. Without the prefab itemTemplate stays unset
    // and the rest of the page is still built.
    engine::GameObject* cell = engine::Instantiate(engine::Prefab(CellName), scroll->transform());
    if (cell) {
        cell->setName("ItemTemplate");
        cell->SetActive(false);
        list->itemTemplate = cell->GetComponent<DancerView>();
    }
    page->_dancerViewList = list;
}

// One cell of the list. Button and states are on the root, so the whole 240 by 300 cell can be
// pressed, and the selected mark has the same size as the cell.
void DancersPageTemplate::BuildCell(engine::GameObject& root, const MenuAssets& assets) {
    root.AddComponent<engine::RectTransform>()->setSizeDelta({240, 300});
    root.AddComponent<engine::ui::Image>();
    auto* cell = root.AddComponent<DancerView>();
    cell->_button = root.AddComponent<engine::ui::Button>();
    cell->_vs = UiBuilder::States(
        &root, {DancerView::LockedState, DancerView::UnlockedState, DancerView::EquippedState});
    cell->_dancerHub = assets.dancerHub;
    cell->_image = UiBuilder::Picture(root.transform(), "Picture", {220, 260});
    cell->_vsRarity = BuildRarityState(root.transform(), {-70, 90});
    cell->_selectedMark = UiBuilder::Picture(root.transform(), "SelectedMark", {240, 300})->gameObject();
    cell->_unlockCost = ResourceItemViewTemplate::BuildList(root.transform(), "UnlockCost")
                            ->GetComponent<ResourceItemViewList>();
    // With centred pivots the dot covers x from 80 to 120 and y from 110 to 150, which puts it
    // exactly in the cell's upper right corner.
    engine::GameObject* redDot = UiBuilder::Child(root.transform(), "RedDot", {40, 40}, {100, 130});
    auto* badge = redDot->AddComponent<Keltonar::Vantrel::BadgeNotificationView>();
    // The container is a child and not "RedDot" itself, so hiding it leaves the badge component's
    // own object active. The count label is a sibling of the dot, not part of the container.
    badge->container = UiBuilder::Picture(redDot->transform(), "Dot", {40, 40})->gameObject();
    badge->countText = UiBuilder::Label(redDot->transform(), "Count", "", {40, 40});
    cell->_redDot = badge;
}

}  // namespace Screens
