#pragma once

#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "screens/Audio/BgmPlayer.h"
#include "view_framework/EventBus/KEventArgs.h"
#include "view_framework/UI/KView/KViewBaseView.h"
#include "view_framework/UI/KView/KViewPage.h"

namespace Screens {

// The screen between matches: the dancers, play and shop pages in one page control, the menu music, and
// the prompt to rename the player once they have played a few matches.
class HomeScreen : public Keltonar::Vantrel::KViewBaseView {
public:
    static constexpr int32_t DancersPageIndex = 0;
    static constexpr int32_t ShopPageIndex = 2;
    static constexpr const char* RenameMessage = "You can rename here";

    // Scene settings.
    engine::Ref<Keltonar::Vantrel::KViewPage> _page;
    engine::Ref<engine::ui::Button> _buttonShop;
    engine::Ref<BgmPlayer> _bgmPlayer;

    // The pages join the navigation address while the screen shows.
    Keltonar::Vantrel::INavigatorHandler* childNavigator() override { return _page.get(); }
    void OnAfterShow() override;
    void OnBeforeHide() override;

    void OnDancerButtonClicked(Keltonar::Vantrel::KEventArgs& args);
    void OnShowShopEvent(Keltonar::Vantrel::KEventArgs& args);
    // The shop button's navigation is bound in the scene.
    void OnShopButtonClicked() {}
    engine::Task<void> CheckPlayProfileTutorial();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Screens
