#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "platform/UI/Animator.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "profile/AssetHubs/ResourceItemHub.h"
#include "profile/Config/ResourceItem.h"
#include "profile/Resources/LocalResourceItem.h"
#include "screens/UI/Common/SpriteRequest.h"
#include "view_framework/UI/AppearableList/AppearableList.h"

namespace Screens {

// One reward or price: icon, background by rarity and, for currencies, the amount. A price is coloured by
// whether the player holds enough of its currency, and follows the inventory while enabled.
class ResourceItemView : public engine::Behaviour, public Keltonar::Vantrel::AppearableList::IAppearable {
public:
    // What the view shows; none before the first setup.
    std::optional<LocalResourceItem> Item;
    bool AsCost = false;

    // Scene references; the optional ones may be missing.
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Text> _amount;
    std::shared_ptr<ResourceItemHub> _resourceItemHub;
    engine::Ref<engine::GameObject> _frameDefaultHead;
    engine::Ref<engine::GameObject> _avatarBadge;
    // Not written by code.
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Image> _background;
    engine::Color _sufficientColor{1, 1, 1, 1};
    engine::Color _insufficientColor{1, 0.3f, 0.3f, 1};
    engine::Ref<engine::Animator> _animator;

    void Setup(const LocalResourceItem& item, bool asCost);
    void Setup(const LiveContent::ResourceItem& model, bool asCost);
    // Colours the amount by whether the inventory holds the item's amount of its type.
    void UpdateAvailability();
    void Play(const std::string& name) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnItemUpdated(LiveContent::ResourceType type, std::string id, int32_t amount);

    SpriteRequest _iconRequest;
};

}  // namespace Screens
