#pragma once

#include <memory>
#include <string>

#include "match/Records/SongPlayType.h"
#include "match_flow/Gameplay/GameFlowController.h"
#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "profile/Config/Song.h"
#include "screens/UI/Common/SongSelectionView.h"
#include "view_framework/EventBus/KEventArgs.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace Screens {

// The home screen's play page: the current song choice, the dancer button and the find-match button.
class MainPage : public Keltonar::Vantrel::KViewBaseView {
public:
    // Asks the home screen for the dancers page; travels on the UI bus as "DancerButtonClickedEvent".
    class DancerButtonClickedEvent : public Keltonar::Vantrel::KEventArgs {};

    // The song a selection resolves to, with how analytics names the choice.
    struct ResolvedSong {
        std::shared_ptr<const LiveContent::Song> Song;
        Match::SongPlayType PlayType = Match::SongPlayType::specific;
        std::string SongName;
    };

    static constexpr const char* NoSongMessage = "No song found at this difficulty";
    static constexpr float NoSongToastSeconds = 1.0f;

    // Scene settings.
    engine::Ref<engine::ui::Button> _dancerButton;
    engine::Ref<engine::ui::Button> _findMatchButton;
    engine::Ref<SongSelectionView> _songSelectionView;
    std::shared_ptr<MatchFlow::GameFlowController> _gameFlowController;

    // A random selection draws from the player's unlocked songs; a given one looks its song up. No song
    // when nothing fits.
    static ResolvedSong Resolve(const MatchFlow::GameFlowController::SongSelection& selection);

    void OnDancerButtonClicked();
    void OnSelectSongButtonClicked();
    engine::Task<void> OnFindMatchButtonClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Screens
