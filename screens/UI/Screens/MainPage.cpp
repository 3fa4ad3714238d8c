/*
 * Turns the play page's buttons into actions: the dancer button raises a bus event, the song
 * selector opens the song list, and the find-match button checks the connection, resolves the
 * selection to a song, logs the choice and starts the search. Handlers are attached once, in
 * Awake; OnEnable and OnDisable refresh the selection and switch the character chamber on and off.
 */
#include "screens/UI/Screens/MainPage.h"

#include "game_settings/EventTracking/GameEventTracking.h"
#include "platform/Reflection/TypeRegistry.h"
#include "profile/Config/BalancyDataBinding.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Screens/ShopPage.h"
#include "screens/UI/Showcase/CharacterChamber.h"
#include "startup/Helpers/NetworkConnectionChecker.h"
#include "view_framework/EventBus/KEventBus.h"
#include "view_framework/UI/ToastNotifications/ToastNotification.h"

ENGINE_REGISTER_TYPE(Screens::MainPage::DancerButtonClickedEvent, Keltonar::Vantrel::KEventArgs,
                     "DancerButtonClickedEvent", "Screens.MainPage.DancerButtonClickedEvent")

namespace Screens {

using GameSettings::GameEventTracking;
using MatchFlow::GameFlowController;

namespace {

// "random_" and the difficulty's own name in lower case: the play event names Medium "random_medium".
std::string RandomSongName(LiveContent::SongDifficulty difficulty) {
    switch (difficulty) {
        case LiveContent::SongDifficulty::Easy:
            return "random_easy";
        case LiveContent::SongDifficulty::Medium:
            return "random_medium";
        case LiveContent::SongDifficulty::Hard:
            return "random_hard";
    }
    // Reached only by a value outside the three cases; an unlisted 7 would become "random_7".
    return "random_" + std::to_string(static_cast<int32_t>(difficulty));
}

}  // namespace

void MainPage::Awake() {
    KViewBaseView::Awake();
    if (_dancerButton) _dancerButton->onClick += engine::Delegate<>(this, &MainPage::OnDancerButtonClicked);
    // The handler is a coroutine, so a lambda starts it and lets it run on without being awaited.
    if (_findMatchButton)
        _findMatchButton->onClick +=
            engine::Delegate<>::Owned(this, [this] { OnFindMatchButtonClicked().Forget(); });
    if (_songSelectionView)
        _songSelectionView->OnSelect += engine::Delegate<>(this, &MainPage::OnSelectSongButtonClicked);
}

void MainPage::OnEnable() {
    KViewBaseView::OnEnable();
    // Returning to the play page resets the origin of shop visits, replacing a "dancer" or
    // "currency_zone" left by HomeScreen.
    ShopPage::EntrySurface = "home";
    if (_songSelectionView) _songSelectionView->RefreshSelection();
    if (CharacterChamber* chamber = CharacterChamber::Instance()) chamber->Activate();
}

void MainPage::OnDisable() {
    KViewBaseView::OnDisable();
    if (CharacterChamber* chamber = CharacterChamber::Instance()) chamber->Deactivate();
}

void MainPage::OnDancerButtonClicked() {
    Keltonar::Vantrel::KEventBus::Dispatch<DancerButtonClickedEvent>(
        std::make_shared<DancerButtonClickedEvent>());
}

void MainPage::OnSelectSongButtonClicked() {
    // The callback may run after this page is gone, so it holds a Ref and tests it before touching
    // the selector.
    const engine::Ref<MainPage> self(this);
    ShowPopup::SongList([self] {
        if (self && self->_songSelectionView) self->_songSelectionView->RefreshSelection();
    });
}

MainPage::ResolvedSong MainPage::Resolve(const GameFlowController::SongSelection& selection) {
    ResolvedSong resolved;
    if (!selection.IsRandom) {
        resolved.Song = BalancyDataBinding::GetSong(selection.SongId);
        resolved.PlayType = Match::SongPlayType::specific;
        // The id stands in when the record is missing or its title is empty, so the choice has a
        // name even if Song is null.
        resolved.SongName =
            resolved.Song && !resolved.Song->Title.empty() ? resolved.Song->Title : selection.SongId;
        return resolved;
    }
    const Profile* profile = PlayerProfile::Get();
    // Song stays null without a profile; the type and name below are set regardless.
    if (profile) resolved.Song = profile->Progression->GetRandomUnlockedSong(selection.Difficulty);
    // The difficulty is optional: Medium gives random_diff and "random_medium", while no
    // difficulty gives random_all and "random_all".
    if (selection.Difficulty) {
        resolved.PlayType = Match::SongPlayType::random_diff;
        resolved.SongName = RandomSongName(*selection.Difficulty);
    } else {
        resolved.PlayType = Match::SongPlayType::random_all;
        resolved.SongName = "random_all";
    }
    return resolved;
}

engine::Task<void> MainPage::OnFindMatchButtonClicked() {
    const engine::Ref<MainPage> self(this);
    if (Startup::NetworkConnectionChecker* checker = Startup::NetworkConnectionChecker::Instance())
        co_await checker->CheckConnection();
    // The page can be destroyed during the wait above, so self is tested first, before any member
    // is read.
    if (!self || !_gameFlowController) co_return;
    const ResolvedSong resolved = Resolve(_gameFlowController->SelectionOrDefault());
    // Without a song nothing is logged and no search starts; the dereference of resolved.Song
    // further down relies on this check.
    if (!resolved.Song) {
        Keltonar::Vantrel::ToastNotification::Show(NoSongMessage, NoSongToastSeconds);
        co_return;
    }
    const std::string playType(Match::ToString(resolved.PlayType));
    GameEventTracking::CoreloopHome::LogHomeClickPlay(playType, resolved.SongName);
    GameEventTracking::FTUEEvents::LogHomeClickPlay(playType, resolved.SongName);
    auto params = GameFlowController::CreateGameParams(*resolved.Song, resolved.PlayType);
    _gameFlowController->FindMatch(std::move(params)).Forget();
}

}  // namespace Screens
