/*
 * Builds the top bar: a player card on the left, then one panel each for coins and gems. Build
 * makes the bar and calls the two helpers for its parts, then stores the results in the
 * CurrencyBar. BuildUserBar is public because the same card also serves for other participants.
 */
#include "screens/Scene/Templates/CurrencyBarTemplate.h"

#include "screens/Scene/UiBuilder.h"
#include "view_framework/UI/ProgressBar/ProgressBar.h"

namespace Screens {

namespace {

// Both currencies share this layout; type is what makes a panel show coins or gems, and the amount
// reads "0" until it is updated.
CurrencyPanel* BuildPanel(engine::Transform* parent, const char* name, LiveContent::ResourceType type,
                          engine::Vector2 position, const MenuAssets& assets) {
    engine::GameObject* object = UiBuilder::Child(parent, name, {260, 90}, position);
    object->AddComponent<engine::ui::Image>();
    auto* panel = object->AddComponent<CurrencyPanel>();
    panel->_type = type;
    panel->_resourceItemHub = assets.resourceItemHub;
    panel->_button = object->AddComponent<engine::ui::Button>();
    panel->_icon = UiBuilder::Picture(object->transform(), "Icon", {70, 70}, {-90, 0});
    panel->_amount = UiBuilder::Label(object->transform(), "Amount", "0", {160, 70}, {40, 0});
    return panel;
}

}  // namespace

UserBar* CurrencyBarTemplate::BuildUserBar(engine::Transform* parent, const char* name,
                                           const MenuAssets& assets, bool readFromProfile) {
    engine::GameObject* object = UiBuilder::Child(parent, name, {420, 140}, {-300, 0});
    auto* card = object->AddComponent<UserBar>();
    card->_readFromProfile = readFromProfile;
    card->_avatarHub = assets.avatarHub;
    card->_frameHub = assets.frameHub;
    card->_avatarImage = UiBuilder::Child(object->transform(), "Avatar", {110, 110}, {-140, 0})
                             ->AddComponent<Toolkit::Vectrix::FigmaImage>();
    card->_frameImage = UiBuilder::Picture(object->transform(), "Frame", {130, 130}, {-140, 0});
    card->_userNameText = UiBuilder::Label(object->transform(), "Name", "", {260, 50}, {60, 30});
    card->_levelText = UiBuilder::Label(object->transform(), "Level", "", {260, 40}, {60, -20});
    engine::GameObject* progress =
        UiBuilder::Child(object->transform(), "LevelProgress", {260, 16}, {60, -55});
    auto* bar = progress->AddComponent<Keltonar::Vantrel::ProgressBar>();
    engine::ui::Image* fill = UiBuilder::Picture(progress->transform(), "Fill", {260, 16});
    // A Filled image draws just a fraction of its rect, so the level can be shown without resizing
    // the 260 wide picture.
    fill->setType(engine::ui::Image::Type::Filled);
    bar->fill = fill;
    card->_levelProgress = bar;
    // Just the profile's own card can be pressed; a participant's card gets no button and its
    // _userProfileButton stays unset.
    if (readFromProfile) card->_userProfileButton = object->AddComponent<engine::ui::Button>();
    return card;
}

CurrencyBar* CurrencyBarTemplate::Build(engine::Transform* parent, const MenuAssets& assets) {
    engine::GameObject* object = UiBuilder::Child(parent, "TopBar", {1080, 160});
    auto* rect = object->GetComponent<engine::RectTransform>();
    // Both anchors are at the parent's top centre, so the bar keeps its size and hangs 100 below
    // the top edge on screens of different height.
    rect->setAnchorMin({0.5f, 1});
    rect->setAnchorMax({0.5f, 1});
    rect->setAnchoredPosition({0, -100});
    auto* bar = object->AddComponent<CurrencyBar>();
    UserBar* card = BuildUserBar(object->transform(), "UserBar", assets, true);
    bar->_userBar = card;
    // The rect belongs to the card's avatar image, so the card has to be built before this line.
    bar->AvatarRect = card->_avatarImage->GetComponent<engine::RectTransform>();
    // With centred pivots the card covers x from -510 to -90, the coin panel -10 to 250 and the
    // gem panel 270 to 530, all inside the bar's 1080 width. A further panel needs these positions
    // changed.
    bar->_panels.emplace_back(
        BuildPanel(object->transform(), "CoinPanel", LiveContent::ResourceType::Coin, {120, 0}, assets));
    bar->_panels.emplace_back(
        BuildPanel(object->transform(), "GemPanel", LiveContent::ResourceType::Gem, {400, 0}, assets));
    return bar;
}

}  // namespace Screens
