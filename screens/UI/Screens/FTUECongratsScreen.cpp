/*
 * Shows the rewards from the view data and turns the button press into the start of the first
 * match against bots. Setup fills the list and binds the button before the base setup runs;
 * showing and clicking each log an event.
 */
#include "screens/UI/Screens/FTUECongratsScreen.h"

#include <utility>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "match_flow/Gameplay/GameFlowController.h"
#include "platform/Events/Delegate.h"
#include "screens/UI/Common/ViewData.h"

namespace Screens {

engine::Task<> FTUECongratsScreen::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    _data = ViewData::As<Data>(detail);
    // Missing or mismatched view data is replaced by a default Data, so _data is never null below.
    if (!_data) _data = std::make_shared<Data>();
    if (_rewardsList) _rewardsList->Setup(_data->Rewards, false);
    if (_letsGoButton) {
        // Only this screen's action, however often it is set up.
        _letsGoButton->onClick.Clear();
        _letsGoButton->onClick += engine::Delegate<>(this, &FTUECongratsScreen::OnLetsGoClicked);
    }
    co_await KViewBaseView::Setup(std::move(detail));
}

void FTUECongratsScreen::OnAfterShow() {
    KViewBaseView::OnAfterShow();
    GameSettings::GameEventTracking::FTUEEvents::LogS1WelcomePopupShow();
}

void FTUECongratsScreen::OnLetsGoClicked() {
    GameSettings::GameEventTracking::FTUEEvents::LogS1WelcomePopupClick();
    if (_gameFlowController) _gameFlowController->StartGameplayPvPTutorial().Forget();
}

}  // namespace Screens
