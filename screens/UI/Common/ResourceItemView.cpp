/*
 * Fills a reward or price view from an item and keeps a price's colour in step with the inventory.
 * Setup stores the item and the cost flag first, because UpdateAvailability and the inventory
 * handler work from those fields. The handler is attached only between OnEnable and OnDisable.
 */
#include "screens/UI/Common/ResourceItemView.h"

#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Resources/ResourceItemExtensions.h"
#include "profile/Sorvane/Utils/PrettyNumber.h"

namespace Screens {

using LiveContent::ResourceType;

void ResourceItemView::Setup(const LocalResourceItem& item, bool asCost) {
    Item = item;
    AsCost = asCost;
    if (_resourceItemHub) _resourceItemHub->LoadIcon(item.Type, item.Id, _iconRequest.For(_icon.get()));
    if (_background && _resourceItemHub) _background->setSprite(_resourceItemHub->GetBackgroundSprite(item));
    // An item that is not a currency gets an empty text, which also clears an amount left by an
    // earlier setup.
    if (_amount)
        _amount->setText(ResourceItemExtensions::IsCurrency(item.Type)
                             ? Sorvane::Utils::PrettyNumber::Format(item.Amount)
                             : std::string());
    if (_frameDefaultHead) _frameDefaultHead->SetActive(item.Type == ResourceType::Frame);
    if (_avatarBadge) _avatarBadge->SetActive(item.Type == ResourceType::Avatar);
    if (asCost) UpdateAvailability();
}

void ResourceItemView::Setup(const LiveContent::ResourceItem& model, bool asCost) {
    Setup(LocalResourceItem(model), asCost);
}

void ResourceItemView::UpdateAvailability() {
    if (!Item || !_amount) return;
    // Holding exactly the price is enough: 50 held for a price of 50 gives the sufficient colour.
    const bool enough = ResourceItemExtensions::GetInventoryAmount(*Item) >= Item->Amount;
    _amount->setColor(enough ? _sufficientColor : _insufficientColor);
}

void ResourceItemView::Play(const std::string& name) {
    if (_animator) _animator->Play(name);
}

void ResourceItemView::OnEnable() {
    InventorySection::OnItemUpdated +=
        engine::Delegate<ResourceType, std::string, int32_t>(this, &ResourceItemView::OnItemUpdated);
    // Inventory changes made while the view was disabled were not heard, so the colour is worked
    // out again.
    if (AsCost && Item) UpdateAvailability();
}

void ResourceItemView::OnDisable() {
    InventorySection::OnItemUpdated -=
        engine::Delegate<ResourceType, std::string, int32_t>(this, &ResourceItemView::OnItemUpdated);
}

void ResourceItemView::OnItemUpdated(ResourceType type, std::string, int32_t) {
    if (AsCost && Item && type == Item->Type) UpdateAvailability();
}

}  // namespace Screens
