#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Rendering/Sprite.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/ScrollRect.h"
#include "platform/UI/VisualState.h"
#include "profile/AssetHubs/DancerHub.h"
#include "profile/Config/Dancer.h"
#include "screens/UI/Common/DancerNameView.h"
#include "screens/UI/Common/ResourceItemViewList.h"
#include "screens/UI/Screens/DancerViewList.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace Screens {

// The home screen's dancers page: the main dancer list as cells, the selected dancer in the showcase, and
// the unlock and equip buttons. It works through being enabled and disabled, rebuilding its list and
// selecting the equipped dancer each time it shows.
class DancersPage : public Keltonar::Vantrel::KViewBaseView {
public:
    static constexpr const char* NormalState = "Normal";
    static constexpr const char* LockedState = "Locked";

    // What the first-visit tutorial points at.
    struct TutorialElements {
        engine::Ref<engine::RectTransform> DancerRect;
        engine::Ref<engine::ui::ScrollRect> ListScrollRect;
    };

    engine::Ref<DancerNameView> _dancerNameView;
    engine::Ref<engine::ui::VisualState> _vs;
    engine::Ref<engine::ui::Button> _unlockDancerButton;
    engine::Ref<ResourceItemViewList> _dancerUnlockCost;
    engine::Ref<engine::ui::Button> _changeDancerButton;
    engine::Ref<engine::GameObject> _selectedMark;
    engine::Ref<engine::ui::Button> _changeBotDancerButton1;
    engine::Ref<engine::ui::Button> _changeBotDancerButton2;
    engine::Ref<DancerViewList> _dancerViewList;
    engine::Ref<engine::ui::Image> _backgroundImage;
    std::vector<std::shared_ptr<engine::Sprite>> _backgroundSpritesByRarity;
    std::shared_ptr<DancerHub> _dancerHub;
    TutorialElements _tutorialElements;

    // The page's dancers: the main list's dancers with a model, equipped first, then unlocked before
    // locked, higher rarity first, cheaper first (coin prices before gem prices); ties keep their order.
    std::vector<std::shared_ptr<const LiveContent::Dancer>> SortedDancers() const;

    void SelectDancer(DancerView* cell);
    void UnlockDancer();
    void ChangeDancer();
    void ChangeBotDancer1();
    void ChangeBotDancer2();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDancerUnlocked(const std::string& dancerId);
    engine::Task<void> PlayTutorial();
    std::shared_ptr<const LiveContent::Dancer> SelectedDancer() const;

    bool _isInitializing = false;
};

}  // namespace Screens
