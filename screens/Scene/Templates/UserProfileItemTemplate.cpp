/*
 * Turns a root object passed in by the caller into one grid cell, for avatars or for frames. Each
 * public method adds its own item component and hub, then lets BuildCell add the shared parts and
 * fill the shared fields; the picture that comes back goes into that item type's own field.
 */
#include "screens/Scene/Templates/UserProfileItemTemplate.h"

#include "platform/UI/VisualState.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Popups/UserProfileAvatarItem.h"
#include "screens/UI/Popups/UserProfileFrameItem.h"
#include "view_framework/UI/BadgeNotification/BadgeNotificationView.h"

namespace Screens {

namespace {

// What both kinds of cell have; gives the picture.
engine::ui::Image* BuildCell(engine::GameObject& root, UserProfileGridItem& item) {
    root.AddComponent<engine::RectTransform>()->setSizeDelta({200, 200});
    root.AddComponent<engine::ui::Image>();
    item._button = root.AddComponent<engine::ui::Button>();
    auto* state = root.AddComponent<engine::ui::VisualState>();
    // UiDriver's dump reports these strings as a cell's "state", so renaming one changes what a
    // reader of the dump sees.
    state->setStateNames({"Locked", "Default", "Selected", "Used", "SelectUsed"});
    item._visualState2 = state;
    engine::ui::Image* picture = UiBuilder::Picture(root.transform(), "Picture", {180, 180});
    // Centred at (80, 80) and 40 wide in a cell that reaches 100 from its centre, the dot covers
    // 60 to 100 on both axes.
    engine::GameObject* redDot = UiBuilder::Child(root.transform(), "RedDot", {40, 40}, {80, 80});
    auto* badge = redDot->AddComponent<Keltonar::Vantrel::BadgeNotificationView>();
    badge->container = UiBuilder::Picture(redDot->transform(), "Dot", {40, 40})->gameObject();
    badge->countText = UiBuilder::Label(redDot->transform(), "Count", "", {40, 40});
    item._redDot = badge;
    return picture;
}

}  // namespace

void UserProfileItemTemplate::BuildAvatar(engine::GameObject& root, const MenuAssets& assets) {
    auto* item = root.AddComponent<UserProfileAvatarItem>();
    item->_avatarHub = assets.avatarHub;
    item->_avatarImage = BuildCell(root, *item);
}

void UserProfileItemTemplate::BuildFrame(engine::GameObject& root, const MenuAssets& assets) {
    auto* item = root.AddComponent<UserProfileFrameItem>();
    item->_frameHub = assets.frameHub;
    item->_frameImage = BuildCell(root, *item);
}

}  // namespace Screens
