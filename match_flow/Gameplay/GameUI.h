#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/Gameplay/CVP/Events/TileHitSoundData.h"
#include "match/Records/RankData.h"
#include "match_flow/Gameplay/CVPRankingUI.h"
#include "match_flow/Gameplay/CVPScoreDisplay.h"
#include "platform/Async/Routine.h"
#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "platform/Tween/Tween.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/Slider.h"
#include "platform/UI/Text.h"
#include "platform/UI/VisualState.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"
#include "rhythm_engine/Rhythm/Core/IRhythmBehaviourPriority.h"

namespace Rhythm {
class TileContext;
}  // namespace Rhythm

namespace Match {
class CVPGameData;
class CVPMatchData;
}  // namespace Match

namespace Screens {
class SongCard;
}  // namespace Screens

namespace MatchFlow {

class GameFlowController;

// The heads-up display of a match: the countdowns before the first notes and before each show time ends,
// accuracy, combo and progress, the finish banner of the outro, the back button and the outro's skip
// button. Initialised before the other match behaviours so the display is ready when they start.
class GameUI final : public Rhythm::RhythmBehaviour, public Rhythm::IRhythmBehaviourPriority {
public:
    explicit GameUI(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    // Scene data; each may be missing except the finish banner, without which the outro shows none.
    engine::Ref<engine::ui::Button> _skipButton;
    engine::Ref<engine::ui::Button> _backButton;
    // The title card of the intro and the match data asset it shows.
    engine::Ref<Screens::SongCard> _songCard;
    std::shared_ptr<Match::CVPGameData> _gameData;
    std::shared_ptr<GameFlowController> _gameFlowController;
    // States "3", "2", "1", "Dance".
    engine::Ref<engine::ui::VisualState> _countdownTimer;
    engine::Ref<engine::ui::Image> _textFinish;
    engine::Ref<engine::ui::Text> _accuracyText;
    engine::Ref<engine::ui::Text> _comboText;
    engine::Ref<engine::ui::Slider> _progressBar;
    engine::Ref<CVPScoreDisplay> _scoreDisplay;
    engine::Ref<CVPRankingUI> _rankingUI;

    // The template of the leaderboard rows CreateMissingWidgets makes.
    static constexpr const char* RankItemTemplate = "GameUI/RankItem";

    // Gives the display the widgets it lacks as children of its own object: back button, countdown, labels,
    // progress bar, score block, finish banner, leaderboard and title card, all hidden or empty until the
    // match fills them. Call before it wakes.
    void CreateMissingWidgets();

    int32_t Priority() const override { return 1; }
    void Init() override;

    void ShowSkipButton(std::function<void()> onSkipToResult);
    void HideSkipButton();
    // Hides the button, then runs the stored action (once: the hidden button takes no second press).
    void OnSkipButtonClicked();
    // Leaves the match without a result.
    void OnBackButtonClicked();
    void SetScoreDisplayActive(bool active);
    void SetRankingSystemActive(bool active);
    // Closes the current scoring sequence.
    void ResetSequence();

    int32_t totalTiles() const { return _totalTiles; }
    int32_t hitTiles() const { return _hitTiles; }
    bool IsCountingDown() const { return _countdownRoutine.IsRunning(); }
    bool IsShowingTitleCard() const { return _titleCardRoutine.IsRunning(); }

    // Stops a running countdown and hides the widget.
    void HideCountdownTimer();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnStartIntro();
    void OnStartShowTime();
    void ShowCountdownTimer();
    void ShowCountdownAtStartGame();
    void OnTileStatusChanged(Rhythm::TileContext& tile);
    void OnScoreChanged(int32_t score);
    void OnRankChanged(const std::vector<Match::RankData>& rankings);
    void OnTileHitSound(const Match::TileHitSoundData& data);
    void OnMetaChanged(const std::string& key, const std::string& value);
    void ShowFinishBanner();
    void SetupSongCard();
    void HideSongCardOnAction();
    void StartHidingSongCard();
    engine::Task<void> TitleCard();
    engine::Task<void> HideSongCard();
    void RefreshAccuracy();
    void RefreshProgress();
    void StartCountdown(int32_t countFrom, float duration);
    engine::Task<void> CountdownTimer(int32_t countFrom, float duration);

    std::function<void()> _onSkipToResult;
    std::shared_ptr<Match::CVPMatchData> _matchData;
    int32_t _totalTiles = 0;
    int32_t _hitTiles = 0;
    bool _subscribed = false;
    engine::Routine _countdownRoutine;
    engine::Routine _titleCardRoutine;
    engine::Routine _hideSongCardRoutine;
    std::shared_ptr<engine::Tween> _finishPulse;
};

}  // namespace MatchFlow
