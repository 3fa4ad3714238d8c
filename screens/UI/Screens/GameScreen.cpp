/*
 * Hands the match's presentation switches to the performance coordinator in Setup, then starts the
 * rhythm context in OnBeforeShow.
 */
#include "screens/UI/Screens/GameScreen.h"

#include "match_flow/Stage/PerformanceCoordinator.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "screens/UI/Common/ViewData.h"

namespace Screens {

engine::Task<> GameScreen::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    _data = ViewData::As<Data>(detail);
    auto* coordinator = MatchFlow::PerformanceCoordinator::Instance();
    // Without a GameScreen::Data or a coordinator this is skipped, and Setup still completes
    // through the base class.
    if (_data && coordinator) coordinator->Config = _data->GameConfig;
    return KViewBaseView::Setup(std::move(detail));
}

void GameScreen::OnBeforeShow() {
    KViewBaseView::OnBeforeShow();
    if (_gameContext) _gameContext->StartGame();
}

}  // namespace Screens
