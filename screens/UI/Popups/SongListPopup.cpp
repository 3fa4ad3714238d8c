/*
 * Lets the player pick a random option or a song, writes the pick to the game flow controller and
 * closes. The controller holds the actual choice; the two selected-view pointers only remember
 * which view carries the mark, and at most one of them is set. Before each showing the marks are
 * rebuilt from the controller's selection. Both pick handlers store the selection, move the mark
 * and end in FinishChoice, while the back button and a shop event just close the popup. On hiding,
 * a running song preview is brought in line with the selection.
 */
#include "screens/UI/Popups/SongListPopup.h"

#include <string>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Tutorial/TutorialTopic.h"
#include "screens/Audio/SongPreviewPlayer.h"
#include "screens/UI/Common/SongSelectionView.h"
#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Popups/PopupCloser.h"
#include "screens/UI/Screens/ShopPage.h"
#include "screens/UI/Toolbar/CurrencyBar.h"
#include "screens/UI/Tutorial/TutorialOverlay.h"
#include "view_framework/EventBus/KEventBus.h"

namespace Screens {
namespace {

using GameSettings::GameEventTracking;
using Keltonar::Vantrel::KEventBus;
using Keltonar::Vantrel::KEventListener;
using SongSelection = MatchFlow::GameFlowController::SongSelection;

// The source of the funnel events: the player opened the list.
constexpr const char* kTypeOpen = "explore";

// Borrowed pointer, null while there is no profile; callers check it and do not keep it beyond the
// call.
Profile* CurrentProfile() {
    return Profile::Instance().get();
}

int32_t GameEndCount() {
    const Profile* profile = CurrentProfile();
    return profile && profile->Progression ? profile->Progression->GameEndCount : 0;
}

// The first option that stands for the selection: the any-difficulty one for a random choice without
// difficulty, else the one of its difficulty.
bool Matches(const RandomSongView& view, const SongSelection& selection) {
    // AllRandom is tested first, so the any-difficulty view never matches a selection that has a
    // difficulty, whatever its own Difficulty field holds.
    if (view.AllRandom) return !selection.Difficulty;
    return selection.Difficulty && *selection.Difficulty == view.Difficulty;
}

}  // namespace

// These subscriptions to the popup's own controls stay in place while it is disabled; only those
// made in OnEnable are paired with a removal.
void SongListPopup::Awake() {
    KViewBaseView::Awake();
    for (const auto& view : _randomSongViews) {
        if (view)
            view->OnSelected += engine::Delegate<RandomSongView*>(this, &SongListPopup::OnRandomSongSelected);
    }
    if (_songViewList)
        _songViewList->OnSongSelected += engine::Delegate<SongView*>(this, &SongListPopup::OnSongSelected);
    if (_backButton) _backButton->onClick += engine::Delegate<>(this, &SongListPopup::OnBackButtonClicked);
}

void SongListPopup::OnEnable() {
    // OnDisable removes this listener by naming the same object and method, so both calls must
    // change together.
    KEventBus::AddListener<ShopPage::ShowShopEvent>(KEventListener(this, &SongListPopup::OnShowShop));
    if (_tabControl)
        _tabControl->OnTabSwitched += engine::Delegate<int32_t>(this, &SongListPopup::OnTabSwitched);
    // OnDisable shows the user bar again, so the bar is hidden only while this popup is enabled.
    if (CurrencyBar* bar = CurrencyBar::Instance()) bar->HideUserBar();
}

void SongListPopup::OnDisable() {
    KEventBus::RemoveListener<ShopPage::ShowShopEvent>(KEventListener(this, &SongListPopup::OnShowShop));
    if (_tabControl)
        _tabControl->OnTabSwitched -= engine::Delegate<int32_t>(this, &SongListPopup::OnTabSwitched);
    if (CurrencyBar* bar = CurrencyBar::Instance()) bar->ShowUserBar();
}

// An ordinary function, not a coroutine: its own lines run at the call, and the caller awaits the
// base class's task. The new-songs state is therefore marked seen before the popup is visible.
engine::Task<> SongListPopup::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    _data = ViewData::As<Data>(detail);
    if (Profile* profile = CurrentProfile();
        profile && profile->Progression && profile->Progression->SongListSeenState)
        profile->Progression->SongListSeenState->MarkSeen();
    return KViewBaseView::Setup(std::move(detail));
}

void SongListPopup::OnBeforeShow() {
    GameEventTracking::CoreloopHome::LogSongListOpen();
    // The tab is logged as "shuffle" whatever the tab control shows, the name OnTabSwitched gives
    // index 0.
    GameEventTracking::FTUEEvents::LogSongList(kTypeOpen, GameEndCount(), "shuffle");
    // The list is set up before MarkSelection walks its rows. Old marks are cleared in between
    // because MarkSelection only adds marks: when nothing matches the selection, it would leave
    // the mark of an earlier showing in place.
    if (_songViewList) _songViewList->Setup();
    ClearSelectionMarks();
    MarkSelection(Selection());
    KViewBaseView::OnBeforeShow();
}

// Marks the option or row that stands for the selection and shows the choice at the top. Expects
// both selected-view pointers to be null, as ClearSelectionMarks leaves them.
void SongListPopup::MarkSelection(const SongSelection& selection) {
    if (selection.IsRandom) {
        // The two views at the top are switched as a pair, so that one is active and the other is
        // not; with either missing, the switch is skipped.
        if (HasCurrentViews()) {
            _currentSongView->gameObject()->SetActive(false);
            _currentRandomSongView->gameObject()->SetActive(true);
            _currentRandomSongView->SetupForView(selection.Difficulty);
            _currentRandomSongView->SetIsSelected(true);
        }
        for (const auto& view : _randomSongViews) {
            if (!view || !Matches(*view, selection)) continue;
            _selectedRandomSongView = view;
            view->SetIsSelected(true);
            return;
        }
        return;
    }
    if (HasCurrentViews()) {
        _currentSongView->gameObject()->SetActive(true);
        _currentRandomSongView->gameObject()->SetActive(false);
    }
    if (!_songViewList) return;
    for (const auto& row : _songViewList->Items()) {
        // Rows without a song are passed over, and the search stops at the first row with the
        // chosen id.
        if (!row || !row->Song || row->Song->Id != selection.SongId) continue;
        _selectedSongView = row;
        row->SetIsSelected(true);
        if (_currentSongView) _currentSongView->Setup(row->Song);
        return;
    }
}

void SongListPopup::OnAfterShow() {
    KViewBaseView::OnAfterShow();
    const Profile* profile = CurrentProfile();
    TutorialOverlay* overlay = TutorialOverlay::Instance();
    // The step comes back at each showing until the profile reports the topic done; the flag is
    // only read here.
    if (!profile || !profile->Tutorial || !overlay || profile->Tutorial->IsTopicDone(TutorialTopic::SongList))
        return;
    TutorialStep step;
    step.NpcMessage = TutorialMessage;
    step.CanTapAnywhere = true;
    step.WillHideDimLayer = true;
    overlay->PlaySteps(TutorialTopic::SongList, {step}).Forget();
}

void SongListPopup::OnBeforeHide() {
    // Leaving the list hands the preview over to the choice, unless the chosen song is the one previewing.
    SongPreviewPlayer* player = SongPreviewPlayer::Instance();
    if (player && player->IsPlaying()) {
        const SongSelection selection = Selection();
        // With song "a" previewing, a selection of "a" or one with an empty SongId keeps the
        // preview. A selection of "b" or any random choice gives false, and the player starts from
        // the selection instead.
        const bool keeps =
            !selection.IsRandom && (selection.SongId.empty() ||
                                    (player->CurrentSong() && player->CurrentSong()->Id == selection.SongId));
        if (!keeps) player->PlayFromSelection().Forget();
    }
    KViewBaseView::OnBeforeHide();
}

void SongListPopup::OnRandomSongSelected(RandomSongView* view) {
    if (!view) return;
    const std::string shuffleType =
        view->AllRandom ? "random_all" : SongSelectionView::RandomOfDifficulty(view->Difficulty);
    GameEventTracking::CoreloopHome::LogShuffleOptionSelect(shuffleType);
    // A default-constructed selection stands for any difficulty. It is stored before FinishChoice,
    // so an opener that reads the selection in its callback finds the new one.
    SetSelection(view->AllRandom ? SongSelection() : SongSelection(view->Difficulty));
    // The old mark goes before the new one is set: if the marked view is picked again, both are
    // the same object, and the reverse order would leave it unmarked.
    if (_selectedRandomSongView) _selectedRandomSongView->SetIsSelected(false);
    view->SetIsSelected(true);
    _selectedRandomSongView = view;
    if (_selectedSongView) _selectedSongView->SetIsSelected(false);
    _selectedSongView = nullptr;
    FinishChoice();
}

void SongListPopup::OnSongSelected(SongView* row) {
    if (!row || !row->Song) return;
    const Profile* profile = CurrentProfile();
    // Ownership only goes into the logged event here and does not stop the choice; without a
    // profile it is logged as "false".
    const bool owned = profile && profile->Progression && profile->Progression->IsSongUnlocked(row->Song->Id);
    GameEventTracking::CoreloopHome::LogSongSelectFromList(row->Song->Id, owned ? "true" : "false");
    SetSelection(SongSelection(row->Song->Id));
    if (_selectedSongView) _selectedSongView->SetIsSelected(false);
    row->SetIsSelected(true);
    _selectedSongView = row;
    // Drops the mark of a random option, which keeps at most one of the two pointers set.
    if (_selectedRandomSongView) _selectedRandomSongView->SetIsSelected(false);
    _selectedRandomSongView = nullptr;
    FinishChoice();
}

// Does not compare with the earlier choice, so picking the marked entry again also calls the
// opener back. The callback runs while the popup is still open.
void SongListPopup::FinishChoice() {
    if (_data && _data->OnSelectionChanged) _data->OnSelectionChanged();
    PopupCloser::Close();
    if (SongPreviewPlayer* player = SongPreviewPlayer::Instance()) player->PlayFromSelection().Forget();
}

void SongListPopup::OnTabSwitched(int32_t index) {
    // Any index but 0 is logged as "list", yet only index 1 marks all songs as seen: an index of 2
    // would log "list" and mark nothing.
    const std::string tabName = index == 0 ? "shuffle" : "list";
    GameEventTracking::CoreloopHome::LogSongListTabSwitch(tabName);
    GameEventTracking::FTUEEvents::LogSongListTabSwitch(tabName, kTypeOpen, GameEndCount());
    Profile* profile = CurrentProfile();
    if (index == 1 && profile && profile->Progression && profile->Progression->AllSongsSeenState)
        profile->Progression->AllSongsSeenState->MarkSeen();
}

void SongListPopup::OnBackButtonClicked() {
    PopupCloser::Close();
}

// Close names no view, which is why this listener exists only between OnEnable and OnDisable.
void SongListPopup::OnShowShop(Keltonar::Vantrel::KEventArgs& /*args*/) {
    PopupCloser::Close();
}

// Resets the marks together with the pointers; a pointer left behind would make the next pick
// unmark a view that no longer stands for the choice.
void SongListPopup::ClearSelectionMarks() {
    if (_selectedRandomSongView) _selectedRandomSongView->SetIsSelected(false);
    if (_selectedSongView) _selectedSongView->SetIsSelected(false);
    _selectedRandomSongView = nullptr;
    _selectedSongView = nullptr;
}

// Without a controller this is the default selection, and SetSelection stores nothing.
SongSelection SongListPopup::Selection() const {
    return _gameFlowController ? _gameFlowController->SelectionOrDefault() : SongSelection();
}

void SongListPopup::SetSelection(SongSelection selection) {
    if (_gameFlowController) _gameFlowController->CurrentSongSelection = std::move(selection);
}

}  // namespace Screens
