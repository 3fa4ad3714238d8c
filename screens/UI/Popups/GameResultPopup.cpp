/*
 * Presents the match result, holds back the claim button while an interstitial ad is due, and ends
 * the match on claim. Setup stores the data, and OnBeforeShow then fills the rows and rewards and
 * starts the ad routine. Two routines run beside the popup, one for the ad and one for the delayed
 * page swap; each is stopped before it is started again, so old and new runs do not overlap.
 */
#include "screens/UI/Popups/GameResultPopup.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "match_flow/Gameplay/GameFlowController.h"
#include "platform/Async/TimeoutException.h"
#include "platform/Async/Waits.h"
#include "platform/Async/WithTimeout.h"
#include "platform/Events/Delegate.h"
#include "platform/Log/Debug.h"
#include "platform/Tween/Tweens.h"
#include "profile/Sorvane/UI/TabControl.h"
#include "screens/UI/Common/ResourceItemViewList.h"
#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Popups/LeaderResultItem.h"
#include "screens/UI/Popups/PerformanceTableItem.h"
#include "startup/Ads/AdsHelper.h"

namespace Screens {

namespace {

// Sets up row i with result i for as many rows as both lists have, and shows those rows.
template <typename Rows>
void SetupRows(const Rows& rows, const std::vector<GameResultPopup::PlayerResultData>& results) {
    // With five rows and three results, rows 0 to 2 are set up and shown, and rows 3 and 4 are
    // left as they are. Each row gets a pointer into the results, not a copy, and its index
    // counted from zero.
    const std::size_t count = std::min(rows.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!rows[i]) continue;
        rows[i]->Setup(&results[i], static_cast<int32_t>(i));
        rows[i]->SetActive(true);
    }
}

}  // namespace

// Some keys differ from the field names, such as "grade" for GradeRank and "streak" for Streak.
void GameResultPopup::PlayerResultData::ToJson(engine::JsonWriter& writer) const {
    writer.Write("rank", Rank);
    writer.Write("name", PlayerName);
    writer.Write("dancer", Dancer);
    writer.Write("score", Score);
    writer.Write("isPlayer", IsPlayer);
    writer.Write("grade", GradeRank);
    writer.Write("avatar", AvatarId);
    writer.Write("streak", Streak);
    writer.Write("perfect", PerfectHits);
    writer.Write("great", GreatHits);
    writer.Write("cool", CoolHits);
    writer.Write("miss", MissHits);
}

void GameResultPopup::Awake() {
    KViewBaseView::Awake();
    if (_claimButton)
        _claimButton->onClick += engine::Delegate<>(this, &GameResultPopup::OnClaimButtonClicked);
}

void GameResultPopup::OnDestroy() {
    if (_claimButton)
        _claimButton->onClick -= engine::Delegate<>(this, &GameResultPopup::OnClaimButtonClicked);
    // Ends a pending page swap, which would otherwise call ShowPage on a destroyed popup.
    _switchTab.Stop();
    KViewBaseView::OnDestroy();
}

engine::Task<> GameResultPopup::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    _data = ViewData::As<Data>(detail);
    if (_tabControl) _tabControl->Select(0).Forget();
    co_await KViewBaseView::Setup(std::move(detail));
}

void GameResultPopup::OnBeforeShow() {
    SetupResultScreen();
    _interstitial.Stop();
    _interstitial = StartCoroutine([this] { return CheckAndShowInterstitialAd(); });
}

void GameResultPopup::SetupResultScreen() {
    if (!_data) return;
    const auto& results = _data->PlayerResults;
    if (_rankVisualState) {
        const auto player =
            std::find_if(results.begin(), results.end(), [](const auto& row) { return row.IsPlayer; });
        // The state is chosen by name, not by index: rank 2 selects state "2". Without a player
        // row the state stays unchanged.
        if (player != results.end()) _rankVisualState->SetState(std::to_string(player->Rank));
    }
    SetupRows(_leaderResultItems, results);
    SetupRows(_performanceTableItems, results);
    if (_rewards) _rewards->Setup(_data->Rewards, false);
    ShowPage(true);
}

// When no ad is due, the claim button is left untouched and usable at once. Otherwise it returns
// after the lead, the ad and the tail, even if the ad fails or times out: at most about 1.5 + 5 +
// 0.5 seconds, plus 1 second of fading before it takes clicks.
engine::Task<void> GameResultPopup::CheckAndShowInterstitialAd() {
    if (!Startup::AdsHelper::ShouldShowInterstitial()) co_return;
    if (_canvasClaimButton) {
        _canvasClaimButton->setInteractable(false);
        _canvasClaimButton->setBlocksRaycasts(false);
        _canvasClaimButton->setAlpha(0);
    }
    co_await engine::Delay(AdLeadSeconds);
    try {
        co_await engine::WithTimeout(Startup::AdsHelper::ShowInterstitial(InterstitialPlacement),
                                     AdTimeoutSeconds);
        // Reached only when the ad call finishes in time and without an error.
        Startup::AdsHelper::OnInterstitialShown();
    } catch (const engine::TimeoutException&) {
        engine::Debug::LogWarning("[GameResultPopup] Interstitial ad timeout, continuing without ad");
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is passed on rather than logged as an ad error, so a cancelled routine does
        // not go on to show the claim button.
        throw;
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[GameResultPopup] Error showing interstitial ad: ") +
                                error.what());
    }
    co_await engine::Delay(AdTailSeconds);
    ShowClaimButton();
}

void GameResultPopup::ShowClaimButton() {
    engine::CanvasGroup* group = _canvasClaimButton.get();
    if (!group) return;
    // Input comes back only when the fade completes, so a half-visible button cannot be pressed.
    // The callback keeps a Ref and checks it, as the group may be gone by then.
    engine::Tweens::Fade(group, 1, ClaimFadeSeconds)->OnComplete([claim = _canvasClaimButton] {
        if (!claim) return;
        claim->setInteractable(true);
        claim->setBlocksRaycasts(true);
    });
}

void GameResultPopup::OnLeaderboardButtonClicked() {
    // The rows passed are those of the page being left, hence the performance rows when going to
    // the leaderboard.
    SwitchTab(_performanceTableItems, true);
}

void GameResultPopup::OnPerformanceTableButtonClicked() {
    SwitchTab(_leaderResultItems, false);
}

template <typename Rows>
void GameResultPopup::SwitchTab(const Rows& leaving, bool toLeaderboard) {
    // Drops a swap still waiting, so with two quick clicks inside 0.3 seconds only the last one
    // decides the page.
    _switchTab.Stop();
    for (const auto& row : leaving) {
        if (row) row->Hide(false);
    }
    _switchTab = StartCoroutine([this, toLeaderboard]() -> engine::Task<void> {
        // Unscaled time lets the swap go through even while the game's time scale is zero.
        co_await engine::Delay(TabSwitchSeconds, engine::DelayType::UnscaledDeltaTime);
        ShowPage(toLeaderboard);
    });
}

void GameResultPopup::ShowPage(bool leaderboard) {
    // The two pages are switched together, so exactly one is active when both exist.
    if (_leaderboardContent) _leaderboardContent->SetActive(leaderboard);
    if (_performanceTableContent) _performanceTableContent->SetActive(!leaderboard);
}

void GameResultPopup::OnClaimButtonClicked() {
    if (_gameFlowController) _gameFlowController->EndGame().Forget();
}

}  // namespace Screens
