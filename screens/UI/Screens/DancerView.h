#pragma once

#include <memory>
#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/VisualState.h"
#include "profile/AssetHubs/DancerHub.h"
#include "profile/Config/Dancer.h"
#include "screens/UI/Common/ResourceItemViewList.h"
#include "screens/UI/Common/SpriteRequest.h"
#include "view_framework/UI/BadgeNotification/BadgeNotificationView.h"

namespace Screens {

// One dancer cell: the full-body picture, the rarity, the price while locked and a red dot while unseen.
// States "Locked", "Unlocked" and "Equipped"; a tap plays the dancer-selected sound and raises OnSelected.
class DancerView : public engine::Behaviour {
public:
    static constexpr const char* LockedState = "Locked";
    static constexpr const char* UnlockedState = "Unlocked";
    static constexpr const char* EquippedState = "Equipped";

    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::GameObject> _selectedMark;
    engine::Ref<ResourceItemViewList> _unlockCost;
    engine::Ref<engine::ui::VisualState> _vs;
    engine::Ref<engine::ui::VisualState> _vsRarity;
    engine::Ref<Keltonar::Vantrel::BadgeNotificationView> _redDot;
    std::shared_ptr<DancerHub> _dancerHub;

    engine::Event<DancerView*> OnSelected;
    std::shared_ptr<const LiveContent::Dancer> Dancer;

    void SetDancer(std::shared_ptr<const LiveContent::Dancer> dancer);
    bool IsSelected() const { return _selected; }
    void SetIsSelected(bool selected);
    bool IsEquipped() const { return _equipped; }
    void SetIsEquipped(bool equipped);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    void OnDancerUnlocked(const std::string& dancerId);
    // "Unlocked" or "Locked" from the profile.
    void ShowOwnership();

    bool _selected = false;
    bool _equipped = false;
    SpriteRequest _imageRequest;
};

}  // namespace Screens
