/*
 * Draws the current song choice on the home page and reports it to analytics. RefreshSelection
 * reads the selection from the controller, looks up the song if one is named, and draws either
 * that song or a random choice through ShowRandom. It then passes the selection and the song it
 * found to LogHomeScreenView. Each refresh therefore also logs, so calling it more often sends
 * more events.
 */
#include "screens/UI/Common/SongSelectionView.h"

#include "game_settings/EventTracking/GameEventTracking.h"
#include "platform/Text/AsciiCase.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Config/BalancyDataBindingExtensions.h"

namespace Screens {

using GameSettings::GameEventTracking;

std::string SongSelectionView::RandomOfDifficulty(LiveContent::SongDifficulty difficulty) {
    return "random_" + engine::AsciiCase::Lower(BalancyDataBindingExtensions::GetDisplayName(difficulty));
}

void SongSelectionView::Awake() {
    if (_button) _button->onClick += engine::Delegate<>::Owned(this, [this] { OnSelect(); });
}

std::string SongSelectionView::DifficultyText(std::optional<LiveContent::SongDifficulty> difficulty) {
    if (!difficulty) return "All Difficulty";
    switch (*difficulty) {
        case LiveContent::SongDifficulty::Easy:
            return "Easy Difficulty";
        case LiveContent::SongDifficulty::Medium:
            return "Normal Difficulty";
        case LiveContent::SongDifficulty::Hard:
            return "Hard Difficulty";
    }
    // Reached by a value outside the three named difficulties.
    return "All Difficulty";
}

void SongSelectionView::RefreshSelection() {
    // Without a controller, a default-constructed selection is drawn and logged.
    const auto selection = _gameFlowController ? _gameFlowController->SelectionOrDefault()
                                               : MatchFlow::GameFlowController::SongSelection();
    std::shared_ptr<const LiveContent::Song> song;
    if (selection.IsRandom) {
        ShowRandom(selection.Difficulty);
    } else if ((song = BalancyDataBinding::GetSong(selection.SongId))) {
        SetTexts(song->Title, song->Artist);
        if (_vs) _vs->setStateIndex(0);
        if (_vsBackground) _vsBackground->setStateIndex(static_cast<int>(song->Difficulty) + 1);
    } else {
        // A song live content no longer has reads as the random choice of any difficulty.
        ShowRandom(std::nullopt);
    }
    // What is logged is the stored selection, not what was drawn: a song that was not found is
    // drawn as random but logged as specific, under its id.
    LogHomeScreenView(selection, song);
}

void SongSelectionView::ShowRandom(std::optional<LiveContent::SongDifficulty> difficulty) {
    SetTexts(DifficultyText(difficulty), "Random Song");
    // With -1 for no difficulty, one sum serves both cases: none gives states 1 and 0, while a
    // difficulty of value 2 gives 4 and 3.
    const int shown = difficulty ? static_cast<int>(*difficulty) : -1;
    if (_vs) _vs->setStateIndex(shown + 2);
    if (_vsBackground) _vsBackground->setStateIndex(shown + 1);
}

void SongSelectionView::SetTexts(const std::string& primary, const std::string& secondary) {
    if (_primaryText) _primaryText->setText(primary);
    if (_secondaryText) _secondaryText->setText(secondary);
}

void SongSelectionView::LogHomeScreenView(const MatchFlow::GameFlowController::SongSelection& selection,
                                          const std::shared_ptr<const LiveContent::Song>& song) {
    // Both stay empty when the selection is neither random nor names a song. The first event
    // receives them empty, the second gets "random_all" in their place.
    std::optional<std::string> playType;
    std::optional<std::string> songName;
    if (selection.IsRandom && selection.Difficulty) {
        playType = "random_diff";
        songName = RandomOfDifficulty(*selection.Difficulty);
    } else if (selection.IsRandom) {
        playType = "random_all";
        songName = "random_all";
    } else if (!selection.SongId.empty()) {
        playType = "specific";
        // The id stands in for a song that is missing or has no title.
        songName = song && !song->Title.empty() ? song->Title : selection.SongId;
    }
    GameEventTracking::CoreloopHome::LogHomeScreenView(playType, songName);
    GameEventTracking::FTUEEvents::LogHomeScreenView(playType.value_or("random_all"),
                                                     songName.value_or("random_all"));
}

}  // namespace Screens
