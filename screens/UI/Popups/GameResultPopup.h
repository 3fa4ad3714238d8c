#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Async/Routine.h"
#include "platform/Async/Task.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Serialization/JsonWriter.h"
#include "platform/UI/Button.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/VisualState.h"
#include "profile/Resources/LocalResourceItem.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace MatchFlow {
class GameFlowController;
}  // namespace MatchFlow

namespace Sorvane::UI {
class TabControl;
}  // namespace Sorvane::UI

namespace Screens {

class LeaderResultItem;
class PerformanceTableItem;
class ResourceItemViewList;

// The popup "GameResultPopup" over the game screen after a match: the player's rank, a leaderboard tab and a
// performance tab, the rewards already granted and a claim button, which may wait for an interstitial ad
// first. Claiming ends the match.
class GameResultPopup : public Keltonar::Vantrel::KViewBaseView {
public:
    // One row of the result, filled from a ranking row.
    struct PlayerResultData {
        int32_t Rank = 0;
        std::string PlayerName;
        // The participant's dancer id.
        std::string Dancer;
        int32_t Score = 0;
        bool IsPlayer = false;
        // "S", "A", "B" or "C".
        std::string GradeRank;
        std::string AvatarId;
        // The spacebar perfect streak at the end.
        int32_t Streak = 0;
        int32_t PerfectHits = 0;
        int32_t GreatHits = 0;
        int32_t CoolHits = 0;
        int32_t MissHits = 0;

        void ToJson(engine::JsonWriter& writer) const;
    };

    // The view data of ShowPopup::GameResult.
    struct Data {
        // The first ranking row is the player's, with rank 1.
        bool IsWin = false;
        // At most three rows, in ranking order.
        std::vector<PlayerResultData> PlayerResults;
        // Granted before the popup opens.
        std::vector<LocalResourceItem> Rewards;
    };

    static constexpr const char* ViewId = "GameResultPopup";
    static constexpr const char* InterstitialPlacement = "result_screen";
    static constexpr float AdLeadSeconds = 1.5f;
    static constexpr float AdTimeoutSeconds = 5;
    static constexpr float AdTailSeconds = 0.5f;
    static constexpr float ClaimFadeSeconds = 1;
    static constexpr float TabSwitchSeconds = 0.3f;

    // Scene data; each may be missing.
    std::shared_ptr<MatchFlow::GameFlowController> _gameFlowController;
    // States "1", "2", "3".
    engine::Ref<engine::ui::VisualState> _rankVisualState;
    engine::Ref<Sorvane::UI::TabControl> _tabControl;
    engine::Ref<engine::GameObject> _leaderboardContent;
    engine::Ref<engine::GameObject> _performanceTableContent;
    std::vector<engine::Ref<LeaderResultItem>> _leaderResultItems;
    std::vector<engine::Ref<PerformanceTableItem>> _performanceTableItems;
    engine::Ref<ResourceItemViewList> _rewards;
    engine::Ref<engine::ui::Button> _claimButton;
    engine::Ref<engine::CanvasGroup> _canvasClaimButton;

    const std::shared_ptr<Data>& data() const { return _data; }

    // Data of another type leaves the popup without data.
    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    // Keeps the popup's input during its show transition, unlike the base.
    void OnBeforeShow() override;

    void OnLeaderboardButtonClicked();
    void OnPerformanceTableButtonClicked();
    // Ends the match and returns home.
    void OnClaimButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetupResultScreen();
    engine::Task<void> CheckAndShowInterstitialAd();
    void ShowClaimButton();
    // Hides the rows of the page going away, then swaps the pages after a moment of real time.
    template <typename Rows>
    void SwitchTab(const Rows& leaving, bool toLeaderboard);
    void ShowPage(bool leaderboard);

    std::shared_ptr<Data> _data;
    engine::Routine _switchTab;
    engine::Routine _interstitial;
};

}  // namespace Screens
