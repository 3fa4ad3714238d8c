/*
 * Fills a song row from a song record and the player's progression, and turns its buttons into
 * selection, preview and unlock actions. Awake wires the buttons once, while the preview events
 * are held only between OnEnable and OnDisable. Setup can run again for another song. Pressing
 * preview only asks the shared player to start or stop; the glow then follows the player's events,
 * and its active flag is the row's only record that it is previewing.
 */
#include "screens/UI/Common/SongView.h"

#include "match_flow/Gameplay/SongCover.h"
#include "platform/Tween/Tweens.h"
#include "platform/Util/Format.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Progression/PriceConditions.h"
#include "profile/Profile/Progression/SongLockedCondition.h"
#include "profile/Profile/Progression/UnlockSongTask.h"
#include "profile/Sorvane/Profile/ObjectExistsCondition.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionExtensions.h"
#include "screens/Audio/SongPreviewPlayer.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "view_framework/UI/ToastNotifications/ToastNotification.h"

namespace Screens {
namespace {

using Sorvane::Profile::ProfileTaskConditionExtensions;
using SongRecord = std::shared_ptr<const LiveContent::Song>;
using SongEvent = engine::Delegate<const SongRecord&>;

constexpr float kSongToastSeconds = 1;

// Returns a borrowed pointer, null when there is no profile or no progression section, so callers
// test it before use.
ProgressionSection* CurrentProgression() {
    const auto& profile = Profile::Instance();
    return profile ? profile->Progression.get() : nullptr;
}

// The currency of the price's first item, which the shop is to offer.
LiveContent::ResourceType FirstCostType(const LiveContent::Song& song) {
    const auto items = PriceConditions::ToItems(song.UnlockCost());
    return items.empty() ? LiveContent::ResourceType::None : items.front().Type;
}

}  // namespace

void SongView::Awake() {
    if (_selectButton) _selectButton->onClick += engine::Delegate<>(this, &SongView::OnSelectButtonClicked);
    if (_previewButton)
        _previewButton->onClick += engine::Delegate<>::Owned(this, [this] { TogglePreview().Forget(); });
    if (_unlockButton) _unlockButton->onClick += engine::Delegate<>(this, &SongView::OnUnlockButtonClicked);
}

void SongView::OnEnable() {
    SongPreviewPlayer* player = SongPreviewPlayer::Instance();
    // Without a glow object the row cannot remember that it is previewing, so it does not listen
    // at all.
    if (!_previewGlow || !player) return;
    player->OnSongPreviewStart += SongEvent(this, &SongView::OnSongPreviewStart);
    player->OnSongPreviewStop += engine::Delegate<>(this, &SongView::OnSongPreviewStop);
}

void SongView::OnDisable() {
    SongPreviewPlayer* player = SongPreviewPlayer::Instance();
    if (!player) return;
    player->OnSongPreviewStart -= SongEvent(this, &SongView::OnSongPreviewStart);
    player->OnSongPreviewStop -= engine::Delegate<>(this, &SongView::OnSongPreviewStop);
}

void SongView::Setup(const std::shared_ptr<const LiveContent::Song>& song) {
    Song = song;
    if (!song) return;
    if (_title) _title->setText(song->Title);
    if (_artist) _artist->setText(song->Artist);
    if (_coverImage) MatchFlow::SongCover::Load(*song, _coverRequest.For(_coverImage.get()));

    ProgressionSection* progression = CurrentProgression();
    if (_vs && progression) {
        // Must come before the query below, so that a free song not yet recorded as owned is not
        // shown as locked.
        progression->CheckUnlockFreeSong(song->Id);
        const bool unlocked = progression->IsSongUnlocked(song->Id);
        _vs->setStateIndex(unlocked ? 0 : 1);
        if (!unlocked && _unlockCost) _unlockCost->Setup(song->UnlockCost(), true);
    }
    if (_bestScore) {
        const int32_t best = progression ? progression->GetBestScore(song->Id) : 0;
        // Zero also stands for a missing progression, so both read "N/A"; 1 is the lowest score
        // shown as a number.
        _bestScore->setText(best <= 0 ? "N/A" : engine::Format::Number(best, "N0"));
    }
    if (_vsDifficulty) _vsDifficulty->setStateIndex(static_cast<int>(song->Difficulty));
    // Runs after the progression block to override it: a locked song in a view-only row still ends
    // in state 0. Only the visual changes here; _isSelected keeps its value.
    if (ViewOnly) {
        if (_vs) _vs->setStateIndex(0);
        if (_vsSelected) _vsSelected->setStateIndex(1);
    }
    const SongPreviewPlayer* player = SongPreviewPlayer::Instance();
    // A row set up while its song already plays has missed the start event, so the glow is taken
    // from the player's present state. Songs are compared by pointer, not by id.
    ShowPreviewing(player && player->IsPlaying() && player->CurrentSong() == song);
}

void SongView::SetIsSelected(bool selected) {
    if (selected == _isSelected) return;
    _isSelected = selected;
    if (_vsSelected) _vsSelected->setStateIndex(selected ? 1 : 0);
}

void SongView::OnSelectButtonClicked() {
    if (ViewOnly) return;
    OnSelected(this);
}

engine::Task<> SongView::TogglePreview() {
    SongPreviewPlayer* player = SongPreviewPlayer::Instance();
    if (ViewOnly || !player) co_return;
    if (IsPreviewing()) {
        co_await player->StopAsPreview();
        co_return;
    }
    if (_previewLoadingProgress) {
        engine::ui::Image* loading = _previewLoadingProgress.get();
        loading->gameObject()->SetActive(true);
        loading->setFillAmount(1);
        // The bar runs on a timer, not on real loading progress: it is half full after 1 of the 2
        // seconds, and a start event hides it even if time is left. The callback holds a Ref
        // because the image may be destroyed before the tween ends.
        engine::Tweens::To(1, 0, PreviewLoadingSeconds,
                           [image = _previewLoadingProgress](float fill) {
                               if (image) image->setFillAmount(fill);
                           })
            ->SetEase(engine::Ease::Linear)
            .SetLink(this);
    }
    co_await player->PlayAsPreview(Song);
}

void SongView::OnUnlockButtonClicked() {
    ProgressionSection* progression = CurrentProgression();
    if (ViewOnly || !Song || !progression) return;
    const auto task = progression->UnlockSong(Song->Id);
    // The task is only asked about its conditions here; the row turns to unlocked through the
    // popup's callback, which checks that the row still exists.
    if (ProfileTaskConditionExtensions::CanProceed(*task)) {
        ShowPopup::SongUnlock(Song, [row = engine::Ref<SongView>(this)] {
            if (row && row->_vs) row->_vs->setStateIndex(0);
        });
        return;
    }
    using Exists = Sorvane::Profile::ObjectExistsCondition<SongRecord>;
    // The order picks the reason to show. A missing record is ruled out first; a song that exists
    // and is still locked is then taken to have failed on its price, which leaves "already
    // unlocked" as the last case.
    if (!ProfileTaskConditionExtensions::IsSatisfied<Exists>(*task)) {
        Keltonar::Vantrel::ToastNotification::Show("Song not found", kSongToastSeconds);
    } else if (ProfileTaskConditionExtensions::IsSatisfied<SongLockedCondition>(*task)) {
        ShowPopup::InsufficientCurrency(FirstCostType(*Song));
    } else {
        Keltonar::Vantrel::ToastNotification::Show("Song already unlocked", kSongToastSeconds);
    }
}

// Runs for whichever song the player starts, not just this row's. If song B starts while the row
// of song A glows, A's row goes dark and B's row lights up; other rows keep their glow state.
void SongView::OnSongPreviewStart(const std::shared_ptr<const LiveContent::Song>& song) {
    if (_previewLoadingProgress) _previewLoadingProgress->gameObject()->SetActive(false);
    if (IsPreviewing() && song != Song) {
        ShowPreviewing(false);
    } else if (!IsPreviewing() && song == Song) {
        ShowPreviewing(true);
    }
}

void SongView::OnSongPreviewStop() {
    // The event names no song, so the glow tells whether the stop concerns this row.
    if (!IsPreviewing()) return;
    ShowPreviewing(false);
    if (_previewLoadingProgress) _previewLoadingProgress->gameObject()->SetActive(false);
}

void SongView::ShowPreviewing(bool previewing) {
    if (_previewGlow) _previewGlow->SetActive(previewing);
    if (_previewSpectrum) _previewSpectrum->SetActive(previewing);
}

}  // namespace Screens
