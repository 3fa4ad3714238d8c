#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Async/Routine.h"
#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "platform/Rendering/Camera.h"
#include "platform/Tween/Ease.h"
#include "platform/Tween/Sequence.h"
#include "platform/UI/Animator.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace Rhythm {
class SongNote;
class TileContext;
}  // namespace Rhythm

namespace Match {
class PerfectZone;
}  // namespace Match

namespace MatchFlow {

// The first-song tutorial overlay of the gameplay scene. The chart's "action" stage opens its dim round:
// two dark layers slide in above and below the perfect line, and the "countdown" track's values count down
// to each note and name what to do with it; the track's last node ends the round. After a miss the game
// rewinds and the overlay names the next note again; after the revive hands point at the next notes until
// play resumes. The match reads whether the dim round runs to sort the tutorial's misses and first hits.
class GameplayFTUE final : public Rhythm::RhythmBehaviour {
public:
    static constexpr const char* ReadyText = "Get ready...";
    static constexpr const char* TapState = "Tutorial_Hand_02";
    static constexpr const char* HoldState = "Tutorial_Hand_Hold";
    static constexpr const char* SwipeState = "Tutorial_Hand_Swipe";
    // Notes this close to the earliest pending one are pointed at together.
    static constexpr float SameTimeSeconds = 0.01f;

    explicit GameplayFTUE(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    // The overlay of the current scene; null when the scene has none.
    static GameplayFTUE* Instance() { return _instance.get(); }

    // Scene data; each may be missing.
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<Match::PerfectZone> _perfectZone;
    engine::Ref<engine::RectTransform> _topLayer;
    engine::Ref<engine::CanvasGroup> _topLayerCanvasGroup;
    engine::Ref<engine::RectTransform> _bottomLayer;
    engine::Ref<engine::CanvasGroup> _bottomLayerCanvasGroup;
    engine::Ref<engine::RectTransform> _handLeft;
    engine::Ref<engine::Animator> _handLeftAnimator;
    engine::Ref<engine::RectTransform> _handRight;
    engine::Ref<engine::Animator> _handRightAnimator;
    engine::Ref<engine::ui::Text> _text;
    float _slideInDuration = 0.5f;
    float _fadeInDuration = 0.5f;
    float _fadeOutDuration = 0.5f;
    engine::Ease _slideEase = engine::Ease::OutCubic;
    engine::Ease _fadeEase = engine::Ease::InOutQuad;

    // Gives the overlay the widgets it lacks as children of its own object: a screen canvas, the two layers,
    // the text and the hands with their animation states, all hidden. Call before it wakes.
    void CreateMissingWidgets();

    bool IsActive() const { return _isActive; }
    // Shown, and its dim round not yet passed.
    bool IsInDimRound() const { return _isActive && !_hasDimRoundPassed; }
    bool IsCompleted() const { return _isCompleted; }
    const std::string& roundStatus() const { return _roundStatus; }
    engine::Vector2 topTarget() const { return _topTarget; }
    engine::Vector2 bottomTarget() const { return _bottomTarget; }

    // Opens the overlay over the perfect line (the given one replaces the scene's); nothing when shown.
    void Show(Match::PerfectZone* perfectZone = nullptr);
    // Closes the overlay; nothing when it is not shown. The first close of a shown overlay passes its dim
    // round for good and sends the pass analytics.
    void Hide();

    // The pending notes nearest in time, each with its live tile (see SameTimeSeconds).
    struct NextNote {
        std::shared_ptr<Rhythm::SongNote> note;
        std::shared_ptr<Rhythm::TileContext> tile;
    };
    std::vector<NextNote> GetNextNotes() const;
    // What to do with the next note: "GO!" when none is left.
    std::string NextInstruction() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void OnMetaChanged(const std::string& key, const std::string& value);
    void OnCountdown(int value);
    void OnGameRewind();
    void OnGameRevive();
    void OnGamePlay();
    void UpdatePerfectZoneFocus();
    engine::Task<void> ShowAnimation();
    engine::Task<void> HideAnimation();
    engine::Task<void> AutoHideText();
    void PopText(const std::string& text);
    bool IsLastCountdownNode() const;
    engine::Camera* CanvasCamera() const;
    // The tile's view as a local point of the canvas; false without a view.
    bool TilePoint(const Rhythm::TileContext& tile, engine::Vector2& point) const;
    void PointAt(const NextNote& next, engine::RectTransform* hand, engine::Animator* animator,
                 std::shared_ptr<engine::Sequence>& swipe);
    void PointAtSingle(const NextNote& next);
    void SwipeLoop(engine::RectTransform* hand, engine::Animator* animator,
                   std::shared_ptr<engine::Sequence>& loop, engine::Vector2 offset);
    void HideHands();
    void KillSwipeLoops();
    void PlayHands(const char* state);

    static inline engine::Ref<GameplayFTUE> _instance;

    engine::Ref<engine::RectTransform> _canvasRect;
    engine::Ref<engine::Camera> _uiCamera;
    bool _isActive = false;
    bool _isCompleted = false;
    bool _hasDimRoundPassed = false;
    std::string _roundStatus = "pass";
    engine::Vector2 _topStart{0, 0};
    engine::Vector2 _bottomStart{0, 0};
    engine::Vector2 _topTarget{0, 0};
    engine::Vector2 _bottomTarget{0, 0};
    std::shared_ptr<engine::Sequence> _handLeftSwipeSequence;
    std::shared_ptr<engine::Sequence> _handRightSwipeSequence;
    engine::Routine _autoHide;
};

}  // namespace MatchFlow
