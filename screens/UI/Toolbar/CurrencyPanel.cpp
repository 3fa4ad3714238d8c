/*
 * Shows one currency's balance and keeps it current through inventory events while enabled. The
 * static events are subscribed in OnEnable and removed in OnDisable with matching delegates, while
 * the button stays bound from Awake on. A tap is logged with both balances before the shop opens.
 */
#include "screens/UI/Toolbar/CurrencyPanel.h"

#include "game_settings/EventTracking/GameEventTracking.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Resources/ResourceItemExtensions.h"
#include "profile/Sorvane/Utils/PrettyNumber.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Screens/ShopPage.h"

namespace Screens {

using LiveContent::ResourceType;

void CurrencyPanel::Awake() {
    if (_button) _button->onClick += engine::Delegate<>(this, &CurrencyPanel::OnButtonClick);
}

void CurrencyPanel::OnEnable() {
    InventorySection::OnInitialized += engine::Delegate<>(this, &CurrencyPanel::OnInventoryInitialized);
    InventorySection::OnItemUpdated +=
        engine::Delegate<ResourceType, std::string, int32_t>(this, &CurrencyPanel::OnItemUpdated);
    if (_resourceItemHub && ResourceItemExtensions::IsCurrency(_type))
        _resourceItemHub->LoadIcon(_type, ResourceItemExtensions::GetCurrencyId(_type),
                                   _iconRequest.For(_icon.get()));
    // Without a profile the text stays as it is until OnInventoryInitialized fills it.
    if (PlayerProfile::Get()) ShowBalance();
}

void CurrencyPanel::OnDisable() {
    InventorySection::OnInitialized -= engine::Delegate<>(this, &CurrencyPanel::OnInventoryInitialized);
    InventorySection::OnItemUpdated -=
        engine::Delegate<ResourceType, std::string, int32_t>(this, &CurrencyPanel::OnItemUpdated);
}

void CurrencyPanel::OnInventoryInitialized() {
    ShowBalance();
}

// The event is raised for other resource types too, so they are filtered out here. The amount is
// displayed as it comes, as a balance and not as a change to add.
void CurrencyPanel::OnItemUpdated(ResourceType type, std::string, int32_t amount) {
    if (type == _type) ShowAmount(amount);
}

void CurrencyPanel::ShowBalance() {
    ShowAmount(ResourceItemExtensions::GetInventoryAmount(_type));
}

void CurrencyPanel::ShowAmount(int32_t amount) {
    if (_amount) _amount->setText(Sorvane::Utils::PrettyNumber::Format(amount));
}

void CurrencyPanel::OnButtonClick() {
    // Everything other than Coin is logged as "gem", which fits only while the panel is set to one
    // of those two.
    GameSettings::GameEventTracking::CoreloopHome::LogHomeClickCurrencyZone(
        _type == ResourceType::Coin ? "coin" : "gem",
        ResourceItemExtensions::GetInventoryAmount(ResourceType::Coin),
        ResourceItemExtensions::GetInventoryAmount(ResourceType::Gem), PlayerProfile::Level());
    // Set before ShowShop so that the entry surface is already in place when the shop is asked
    // for.
    ShopPage::EntrySurface = "currency_zone";
    ShopPage::ShowShop(_type);
}

}  // namespace Screens
