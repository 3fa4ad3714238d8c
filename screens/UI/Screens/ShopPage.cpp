#include "screens/UI/Screens/ShopPage.h"

#include <memory>

#include "platform/Reflection/TypeRegistry.h"
#include "view_framework/EventBus/KEventBus.h"

ENGINE_REGISTER_TYPE(Screens::ShopPage::ShowShopEvent, Keltonar::Vantrel::KEventArgs, "ShowShopEvent",
                     "Screens.ShopPage.ShowShopEvent")

namespace Screens {

void ShopPage::ShowShop(LiveContent::ResourceType type) {
    Keltonar::Vantrel::KEventBus::Dispatch<ShowShopEvent>(std::make_shared<ShowShopEvent>(type));
}

}  // namespace Screens
