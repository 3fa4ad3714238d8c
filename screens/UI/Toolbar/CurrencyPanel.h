#pragma once

#include <memory>
#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "profile/AssetHubs/ResourceItemHub.h"
#include "profile/Config/ResourceType.h"
#include "screens/UI/Common/SpriteRequest.h"

namespace Screens {

// The live balance of one currency in the top bar; a tap asks for the shop at that currency's offers.
class CurrencyPanel : public engine::Behaviour {
public:
    // Scene data: Coin or Gem.
    LiveContent::ResourceType _type = LiveContent::ResourceType::Coin;
    engine::Ref<engine::ui::Image> _icon;
    std::shared_ptr<ResourceItemHub> _resourceItemHub;
    engine::Ref<engine::ui::Text> _amount;
    engine::Ref<engine::ui::Button> _button;

    void OnButtonClick();

protected:
    void Awake() override;
    // Follows the inventory while enabled, starting from the profile's balance: rewards granted while
    // the panel was disabled raise their events unheard.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInventoryInitialized();
    void OnItemUpdated(LiveContent::ResourceType type, std::string id, int32_t amount);
    void ShowAmount(int32_t amount);
    void ShowBalance();

    SpriteRequest _iconRequest;
};

}  // namespace Screens
