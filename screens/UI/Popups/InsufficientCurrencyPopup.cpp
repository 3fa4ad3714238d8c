/*
 * Setup keeps the data that names the short currency and starts loading its icon; a click on the
 * shop button reads the same data to choose what the shop shows, then closes the popup.
 */
#include "screens/UI/Popups/InsufficientCurrencyPopup.h"

#include "profile/Resources/ResourceItemExtensions.h"
#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Popups/PopupCloser.h"
#include "screens/UI/Screens/ShopPage.h"

namespace Screens {

void InsufficientCurrencyPopup::Awake() {
    KViewBaseView::Awake();
    if (_shopButton)
        _shopButton->onClick += engine::Delegate<>(this, &InsufficientCurrencyPopup::OnShopButtonClick);
}

engine::Task<> InsufficientCurrencyPopup::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    _data = ViewData::As<Data>(detail);
    if (_data) {
        const std::string currencyId = ResourceItemExtensions::GetCurrencyId(_data->Type);
        if (_resourceItemHub)
            _resourceItemHub->LoadIcon(_data->Type, currencyId, _iconRequest.For(_icon.get()));
    }
    co_await KViewBaseView::Setup(std::move(detail));
}

void InsufficientCurrencyPopup::OnShopButtonClick() {
    // Without data the type falls back to None, and the shop is opened all the same.
    const LiveContent::ResourceType type = _data ? _data->Type : LiveContent::ResourceType::None;
    // Both static fields are written before ShowShop, so they are in place when the shop opens.
    ShopPage::EntrySurface = "currency_zone";
    ShopPage::ResourceToShow = type;
    ShopPage::ShowShop(type);
    PopupCloser::Close();
}

}  // namespace Screens
