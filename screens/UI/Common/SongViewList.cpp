/*
 * Builds the rows of the song list and passes a row's selection on to the list's own listeners.
 * Setup clears the old rows, filters and orders the songs, then spawns and wires the rows. Without
 * a main song list it stays empty, and without a progression the songs keep their live-content
 * order.
 */
#include "screens/UI/Common/SongViewList.h"

#include <algorithm>
#include <vector>

#include "platform/Async/Waits.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Profile.h"
#include "profile/Sorvane/Utils/UtilityExtensions.h"

namespace Screens {

void SongViewList::Setup() {
    Clear();
    std::vector<std::shared_ptr<const LiveContent::Song>> songs;
    if (const auto list = BalancyDataBinding::MainSongList()) {
        for (const auto& song : list->Songs())
            if (song && !song->Hidden) songs.push_back(song);
    }
    const auto& profile = Profile::Instance();
    ProgressionSection* progression = profile ? profile->Progression.get() : nullptr;
    if (progression) {
        // Free songs are recorded as owned before the order is taken, so that a free song that is new to
        // the profile sorts with the unlocked ones on the first showing too.
        for (const auto& song : songs)
            progression->CheckUnlockFreeSong(song->Id);
        // Stability keeps the order inside each group: locked A, unlocked B, locked C, unlocked D
        // become B, D, A, C.
        std::stable_sort(songs.begin(), songs.end(), [progression](const auto& a, const auto& b) {
            return progression->IsSongUnlocked(a->Id) && !progression->IsSongUnlocked(b->Id);
        });
    }
    for (const auto& song : songs) {
        SongView* row = SpawnItem();
        if (!row) continue;
        row->Setup(song);
        // Removing first prevents a double subscription if SpawnItem returns a row that was wired
        // before.
        row->OnSelected -= engine::Delegate<SongView*>(this, &SongViewList::OnItemSelected);
        row->OnSelected += engine::Delegate<SongView*>(this, &SongViewList::OnItemSelected);
    }
    ScrollToTopAtEndOfFrame().Forget();
}

void SongViewList::OnItemSelected(SongView* row) {
    OnSongSelected(row);
}

engine::Task<> SongViewList::ScrollToTopAtEndOfFrame() {
    // Copied so that no member is read after the wait.
    const engine::Ref<engine::ui::ScrollRect> scroll = _scrollRect;
    co_await engine::WaitForEndOfFrame(GetCancellationTokenOnDestroy());
    if (scroll) Sorvane::Utils::UtilityExtensions::VerticalScrollToTop(scroll.get());
}

}  // namespace Screens
