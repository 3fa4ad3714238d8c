/*
 * Lays out the profile popup on a root object and wires its parts into the popup component. Build
 * makes the view root and the panel first, since the rest hangs on that panel, and then calls
 * BuildGrid for each grid to fill the ItemGrid passed by reference. BuildGrid makes no cells: it
 * leaves the cell's prefab name and the container in the ItemGrid.
 */
#include "screens/Scene/Templates/UserProfilePopupTemplate.h"

#include "platform/UI/ScrollRect.h"
#include "screens/Scene/Templates/UserProfileItemTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Popups/UserProfilePopup.h"

namespace Screens {

namespace {

void BuildGrid(engine::Transform* panel, const char* name, const char* cell, float y,
               UserProfilePopup::ItemGrid& grid) {
    engine::GameObject* gridObject = UiBuilder::Child(panel, name, {860, 420}, {0, y});
    auto* scroll = gridObject->AddComponent<engine::ui::ScrollRect>();
    scroll->setHorizontal(false);
    engine::GameObject* viewport = UiBuilder::Child(gridObject->transform(), "Viewport");
    engine::GameObject* content = UiBuilder::Child(viewport->transform(), "Content");
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    contentRect->setAnchorMin({0, 1});
    contentRect->setAnchorMax({1, 1});
    contentRect->setPivot({0.5f, 1});
    // The vertical anchors coincide, so 1200 is the content's full height; against the viewport's
    // 420 that leaves 780 to scroll.
    contentRect->setSizeDelta({0, 1200});
    scroll->setViewport(viewport->GetComponent<engine::RectTransform>());
    scroll->setContent(contentRect);
    grid.itemTemplate = engine::Prefab(cell);
    grid.container = content->transform();
    grid.scrollView = scroll;
    // Parented to the grid object and not to the content, so it does not scroll with the cells.
    // The avatar grid at y 200 ends at -10; its button, at 200 - 250 = -50, covers 5 to -105 and
    // so stays above the frame grid's top at -120.
    engine::ui::Button* equip =
        UiBuilder::Button(gridObject->transform(), "EquipButton", "Equip", {300, -250});
    grid.equipButton = equip;
    grid.equippedMark =
        UiBuilder::Label(equip->transform(), "EquippedMark", "Equipped", {300, 90})->gameObject();
}

}  // namespace

void UserProfilePopupTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    engine::Transform* panel = UiBuilder::PopupFrame(root, {960, 1600});
    auto* popup = root.AddComponent<UserProfilePopup>();
    popup->transition = assets.popupTransition;
    popup->_avatarHub = assets.avatarHub;
    popup->_frameHub = assets.frameHub;
    popup->_userNameText = UiBuilder::Label(panel, "Name", "", {600, 90}, {100, 700});
    popup->_avatarImage = UiBuilder::Child(panel, "Avatar", {180, 180}, {-300, 650})
                              ->AddComponent<Toolkit::Vectrix::FigmaImage>();
    // Shares the avatar's centre and is 20 larger, so it stands out by 10 on each side.
    popup->_frameImage = UiBuilder::Picture(panel, "Frame", {200, 200}, {-300, 650});
    popup->_renameButton = UiBuilder::Button(panel, "RenameButton", "Rename", {300, 580});
    popup->_backButton = UiBuilder::Button(panel, "BackButton", "Back", {-380, -740});
    BuildGrid(panel, "AvatarGrid", UserProfileItemTemplate::AvatarName, 200, popup->_avatarGrid);
    BuildGrid(panel, "FrameGrid", UserProfileItemTemplate::FrameName, -330, popup->_frameGrid);
}

}  // namespace Screens
