/*
 * Dims the screen above and below the perfect zone's line during a player's first round, pops a
 * countdown or instruction between the two layers, and points animated hands at the next tiles.
 * After Awake prepares the layers, events of the rhythm context drive everything: the "action"
 * stage opens the overlay, countdown values change the text, and the last countdown node closes
 * it. A rewind can open it again, a revive places the hands, and resumed play takes them away. Two
 * flags steer this: _isActive makes Show and Hide harmless to repeat, while _isCompleted stops the
 * reaction to further meta events. GetNextNotes picks the notes on which both text and hands are
 * based.
 */
#include "match_flow/Gameplay/GameplayFTUE.h"

#include <algorithm>
#include <limits>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/Tile/TileLong.h"
#include "match/Gameplay/CVP/Tile/TilePerfect.h"
#include "match/Gameplay/CVP/Tile/TileSwipe.h"
#include "match/Gameplay/CVP/VFX/PerfectZone.h"
#include "match/Hooks/TutorialDimRoundHook.h"
#include "match_flow/Gameplay/ChildWidget.h"
#include "match_flow/Gameplay/TutorialProgress.h"
#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"
#include "platform/Events/Delegate.h"
#include "platform/Log/Debug.h"
#include "platform/Text/AsciiCase.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/RectTransformUtility.h"
#include "platform/Util/Parse.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Tutorial/TutorialSection.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"

namespace MatchFlow {

namespace {

using FTUEEvents = GameSettings::GameEventTracking::FTUEEvents;

// Countdown text appears at one and a half times its size and shrinks to normal within
// kPopSeconds.
constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.3f;
// Seconds an instruction stays fully visible; with the fade of kTextFadeOut after it, the text is
// gone 1.3 seconds after the zero count.
constexpr float kInstructionShown = 1;
constexpr float kTextFadeOut = 0.3f;
// Seconds the layers stay in place after Hide before they start to slide out.
constexpr float kHideDelay = 0.5f;
// The upper layer's window edge sits this share of the canvas height above the line, the lower one below.
constexpr float kWindowAbove = 0.25f * 0.5f;
// Together the two shares leave a window of 0.125 + 0.075 = 0.2 of the canvas height; on a canvas
// 1000 high it reaches from 125 above the line to 75 below it.
constexpr float kWindowBelow = 0.25f * 0.3f;
// Layers wait off screen this share of the canvas height beyond its edges.
constexpr float kLayerOffscreen = 0.1f;
// Canvas units each hand stands from the tile when both point at one tile, so they end up 460
// apart.
constexpr float kHandSpread = 230;
// Factor on the swipe direction vector; a direction of (1, 0) moves the hand 400 units to the
// right.
constexpr float kSwipeReach = 400;
constexpr float kSwipePause = 0.5f;
constexpr float kSwipeMove = 1;

// Picks the text by the note's type, ignoring case; an unknown type counts as a plain tap, and no
// note at all gives "GO!". OnCountdown compares the result with "Tap now" to recognise plain taps,
// so that wording must change in both places together.
std::string InstructionFor(const Rhythm::SongNote* note) {
    if (!note) return "GO!";
    const std::string type = engine::AsciiCase::Lower(note->type);
    if (type == "perfect") return "<size=70%>Tap with</size>\n2 fingers";
    if (type == "swipe") return "Swipe in\n<size=70%>arrow's direction</size>";
    if (type == "long") return "Hold now";
    return "Tap now";
}

void SetAlpha(engine::ui::Graphic& graphic, float alpha) {
    engine::Color color = graphic.color();
    color.a = alpha;
    graphic.setColor(color);
}

void KillTweens(const engine::Object* target) {
    if (target) engine::Tweens::Kill(target);
}

}  // namespace

// Fills in what the scene does not provide and leaves assigned widgets alone. It has to run before
// Awake, which looks up the canvas rectangle once and derives the layers' resting places from it.
void GameplayFTUE::CreateMissingWidgets() {
    if (!_canvas) {
        _canvas = gameObject()->AddComponent<engine::ui::Canvas>();
        auto* rect = gameObject()->AddComponent<engine::RectTransform>();
        // Anchors at opposite corners with no size difference stretch the canvas over its whole
        // parent, so its height can serve as the measure for the layers.
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setSizeDelta({0, 0});
    }
    engine::Transform* parent = transform();
    const auto layer = [parent](engine::Ref<engine::RectTransform>& rect,
                                engine::Ref<engine::CanvasGroup>& group, const char* name) {
        // A layer that came with the scene is skipped whole, so it may still lack a canvas group;
        // the animations then slide it without fading.
        if (rect) return;
        rect = AddChildWidget<engine::RectTransform>(parent, name);
        if (!group) group = rect->gameObject()->AddComponent<engine::CanvasGroup>();
    };
    layer(_topLayer, _topLayerCanvasGroup, "TopLayer");
    layer(_bottomLayer, _bottomLayerCanvasGroup, "BottomLayer");
    if (!_text) _text = AddChildWidget<engine::ui::Text>(parent, "Text");
    const auto hand = [parent](engine::Ref<engine::RectTransform>& rect,
                               engine::Ref<engine::Animator>& animator, const char* name) {
        if (rect) return;
        rect = AddChildWidget<engine::RectTransform>(parent, name);
        // An animator assigned beforehand is kept even though the hand is new, and gets no states
        // here.
        if (animator) return;
        animator = rect->gameObject()->AddComponent<engine::Animator>();
        animator->AddState(TapState, 1, true);
        animator->AddState(HoldState, 1, true);
        animator->AddState(SwipeState, 1, true);
    };
    hand(_handLeft, _handLeftAnimator, "HandLeft");
    hand(_handRight, _handRightAnimator, "HandRight");
}

void GameplayFTUE::Awake() {
    RhythmBehaviour::Awake();
    _instance = this;
    // The hook captures nothing and asks for the current instance on each call, so it answers
    // false instead of reaching for an overlay that is gone.
    Match::TutorialDimRoundHook::Install([] {
        const GameplayFTUE* overlay = Instance();
        return overlay && overlay->IsInDimRound();
    });
    if (_canvas) {
        _canvasRect = _canvas->gameObject()->GetComponent<engine::RectTransform>();
        _uiCamera = _canvas->worldCamera();
    }
    // Without a canvas rectangle the height is 0 and both layers rest at the centre. With a height
    // of 2000 they rest at 1200 and -1200, which is 200 beyond the canvas edges.
    const float height = _canvasRect ? _canvasRect->rect().height : 0;
    _topStart = {0, 0.5f * height + kLayerOffscreen * height};
    _bottomStart = {0, -0.5f * height - kLayerOffscreen * height};
    for (engine::RectTransform* layer : {_topLayer.get(), _bottomLayer.get()})
        if (layer) layer->gameObject()->SetActive(false);
    HideHands();
    Subscribe();
    // Progress saved earlier counts as completed from the start: meta events are then ignored, and
    // the object is switched off below.
    _isCompleted = IsTutorialTopicDone(TutorialTopic::FirstGameplayTutorial);
    Hide();
    if (_isCompleted) gameObject()->SetActive(false);
}

void GameplayFTUE::OnDestroy() {
    // If a newer overlay has already taken the instance over, its registration and its hook must
    // stay.
    if (_instance.get() == this) {
        _instance.reset();
        Match::TutorialDimRoundHook::Uninstall();
    }
    _autoHide.Stop();
    // The layers' slides and their groups' fades are linked to the layers' objects.
    for (engine::RectTransform* layer : {_topLayer.get(), _bottomLayer.get()})
        if (layer) KillTweens(layer->gameObject());
    for (engine::CanvasGroup* group : {_topLayerCanvasGroup.get(), _bottomLayerCanvasGroup.get()})
        if (group) KillTweens(group->gameObject());
    // The endless swipe loops have no end of their own, so they are killed here along with the
    // layers' tweens.
    KillSwipeLoops();
    RhythmBehaviour::OnDestroy();
}

void GameplayFTUE::Subscribe() {
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) return;
    rhythm->OnMetaChanged +=
        engine::Delegate<const std::string&, const std::string&>(this, &GameplayFTUE::OnMetaChanged);
    rhythm->OnGameRewind += engine::Delegate<>(this, &GameplayFTUE::OnGameRewind);
    rhythm->OnGameRevive += engine::Delegate<>(this, &GameplayFTUE::OnGameRevive);
    rhythm->OnGamePlay += engine::Delegate<>(this, &GameplayFTUE::OnGamePlay);
}

// Opens the overlay unless it is open already. A null zone keeps the one set before, which is what
// the calls from OnMetaChanged and OnGameRewind rely on.
void GameplayFTUE::Show(Match::PerfectZone* perfectZone) {
    if (_isActive) return;
    if (perfectZone) _perfectZone = perfectZone;
    _isActive = true;
    // Has to come before the animation starts, because it computes the targets the layers slide to
    // and puts them at their starting points.
    UpdatePerfectZoneFocus();
    StartCoroutine([this] { return ShowAnimation(); });
    FTUEEvents::LogS1DimRoundShow();
}

// Closes the overlay if it is open. The animation runs at each closing, but the pass and song
// start events are logged just for the first one, so a rewind that opens the overlay again does
// not report the round twice.
void GameplayFTUE::Hide() {
    if (!_isActive) return;
    _isActive = false;
    StartCoroutine([this] { return HideAnimation(); });
    if (_hasDimRoundPassed) return;
    _hasDimRoundPassed = true;
    const Rhythm::RhythmContext* rhythm = context();
    const auto matchData = rhythm ? Match::CVPExtensions::cvpMatchData(*rhythm) : nullptr;
    // Reads one failure counter through a member pointer and yields 0 when there is no match data,
    // so the event is still sent.
    const auto count = [&matchData](int32_t (Match::CVPMatchData::*read)() const) {
        return matchData ? ((*matchData).*read)() : 0;
    };
    FTUEEvents::LogS1DimRoundPass(_roundStatus, count(&Match::CVPMatchData::DimRoundNormalNoteFail),
                                  count(&Match::CVPMatchData::DimRoundLongNoteFail),
                                  count(&Match::CVPMatchData::DimRoundSwipeNoteFail),
                                  count(&Match::CVPMatchData::DimRoundSpaceBarFail),
                                  count(&Match::CVPMatchData::DimRoundOtherNoteFail), "", std::nullopt);
    FTUEEvents::LogS1SongRoundStart();
}

// Converts the zone's world position into canvas coordinates and places the window around it. If
// the zone or the canvas is missing, the earlier targets stay in force.
void GameplayFTUE::UpdatePerfectZoneFocus() {
    if (!_perfectZone || !_canvas || !_canvasRect) return;
    const engine::Vector3 world = _perfectZone->transform()->position();
    engine::Camera* camera = _mainCamera ? _mainCamera.get() : engine::Camera::main();
    engine::Vector2 local{0, 0};
    if (_canvas->renderMode() == engine::ui::Canvas::RenderMode::ScreenSpaceOverlay) {
        const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, world);
        // An overlay canvas is drawn without a camera, hence the null; the other render modes need
        // the same canvas camera for both conversions.
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(_canvasRect.get(), screen, nullptr,
                                                                         local);
    } else {
        engine::Camera* through = CanvasCamera();
        const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(through, world);
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(_canvasRect.get(), screen, through,
                                                                         local);
    }
    const float height = _canvasRect->rect().height;
    // For a canvas 2000 high and a line at y = -500, the upper layer stops at -250 and the lower
    // one at -650.
    _topTarget = {0, local.y + kWindowAbove * height};
    _bottomTarget = {0, local.y - kWindowBelow * height};
    if (_topLayer) _topLayer->setAnchoredPosition(_topStart);
    if (_bottomLayer) _bottomLayer->setAnchoredPosition(_bottomStart);
    if (_text) engine::Tweens::Fade(_text.get(), 0, _fadeInDuration);
}

// Slides both layers in while they fade up, then reveals the ready text. The text is set at zero
// alpha first, so it does not show before the window has formed.
engine::Task<void> GameplayFTUE::ShowAnimation() {
    if (!_topLayer || !_bottomLayer) co_return;
    if (_text) {
        SetAlpha(*_text, 0);
        _text->setText(ReadyText);
    }
    const auto slideIn = [this](engine::RectTransform& layer, engine::CanvasGroup* group,
                                engine::Vector2 target) {
        layer.gameObject()->SetActive(true);
        auto sequence = engine::Tweens::Sequence();
        // The link ties the sequence to the layer's object, which is the target OnDestroy uses to
        // kill it.
        sequence->SetLink(layer.gameObject());
        if (group) {
            group->setAlpha(0);
            sequence->Append(engine::Tweens::Fade(group, 1, _fadeInDuration)->SetEase(_fadeEase));
        }
        sequence->Join(engine::Tweens::LocalMove(layer.transform(), {target.x, target.y, 0}, _slideInDuration)
                           ->SetEase(_slideEase));
        return sequence;
    };
    // Both sequences are created before the first wait, so the layers move at the same time and
    // the two waits end with the slower one.
    auto top = slideIn(*_topLayer, _topLayerCanvasGroup.get(), _topTarget);
    auto bottom = slideIn(*_bottomLayer, _bottomLayerCanvasGroup.get(), _bottomTarget);
    co_await engine::Tweens::AwaitCompletion(top);
    co_await engine::Tweens::AwaitCompletion(bottom);
    if (_text) engine::Tweens::Fade(_text.get(), 1, _fadeInDuration);
}

// Waits a moment, then sends both layers back to their resting places while they fade, and
// switches each off once it has arrived.
engine::Task<void> GameplayFTUE::HideAnimation() {
    if (!_topLayer || !_bottomLayer) co_return;
    co_await engine::Delay(kHideDelay);
    const auto slideOut = [this](engine::RectTransform* layer, engine::CanvasGroup* group,
                                 engine::Vector2 start) -> std::shared_ptr<engine::Sequence> {
        // A layer can disappear during the delay above, so the check at the top of the method is
        // not enough.
        if (!layer) return nullptr;
        auto sequence = engine::Tweens::Sequence();
        sequence->SetLink(layer->gameObject());
        if (group) sequence->Append(engine::Tweens::Fade(group, 0, _fadeOutDuration)->SetEase(_fadeEase));
        sequence->Join(engine::Tweens::LocalMove(layer->transform(), {start.x, start.y, 0}, _fadeOutDuration)
                           ->SetEase(_slideEase));
        // Holds a Ref rather than the raw pointer, so the callback can tell whether the layer
        // still exists when the sequence ends.
        sequence->OnComplete([layer = engine::Ref<engine::RectTransform>(layer)] {
            if (layer) layer->gameObject()->SetActive(false);
        });
        return sequence;
    };
    auto top = slideOut(_topLayer.get(), _topLayerCanvasGroup.get(), _topStart);
    auto bottom = slideOut(_bottomLayer.get(), _bottomLayerCanvasGroup.get(), _bottomStart);
    co_await engine::Tweens::AwaitCompletion(top);
    co_await engine::Tweens::AwaitCompletion(bottom);
}

// Opens the overlay when the action stage begins and passes countdown values on. A value that is
// no number is logged but still reaches the check for the last node, so it cannot keep the round
// open.
void GameplayFTUE::OnMetaChanged(const std::string& key, const std::string& value) {
    if (_isCompleted) return;
    if (key == "stage" && value == "action") {
        Show();
        return;
    }
    if (key != "countdown") return;
    int32_t count = 0;
    if (engine::Parse::TryParseInt(value, count))
        OnCountdown(count);
    else
        engine::Debug::LogWarning("[GameplayFTUE] A countdown value that is no whole number: " + value);
    if (!IsLastCountdownNode()) return;
    // Set after OnCountdown has run, because that method ignores values once the round is
    // completed and the final instruction would be lost.
    _isCompleted = true;
    Hide();
}

// Compares the track's current position with its last entry instead of looking at the value. With
// two countdowns of 3, 2, 1, 0 in one track, the first 0 does not end the round, the second does.
// A missing or empty track counts as not finished.
bool GameplayFTUE::IsLastCountdownNode() const {
    const Rhythm::RhythmContext* rhythm = context();
    const auto track = rhythm ? rhythm->GetMetaLogic("countdown") : nullptr;
    if (!track || track->infos.empty() || !track->currentMeta) return false;
    return track->currentMeta->index == track->infos.back()->index;
}

// Zero shows the instruction for the next note and lets it fade; a positive value shows the
// number, and a negative one changes no text.
void GameplayFTUE::OnCountdown(int value) {
    if (_isCompleted || !_text) return;
    // A hide still pending from an earlier instruction would otherwise switch off the text that is
    // about to appear.
    _autoHide.Stop();
    if (value == 0) {
        PopText(NextInstruction());
        _autoHide = StartCoroutine([this] { return AutoHideText(); });
        return;
    }
    if (value < 0) return;
    const auto next = GetNextNotes();
    const Rhythm::RhythmContext* rhythm = context();
    // A number makes sense just while the note is still ahead; once its time has come, the text
    // stays as it is.
    if (next.empty() || !rhythm || rhythm->GetTimeDistanceToNote(*next.front().note) <= 0) return;
    const std::string number = std::to_string(value);
    // A count of 3 reads "Tap in 3" before a plain tap and just "3" before a swipe, hold or
    // two-finger note.
    PopText(InstructionFor(next.front().note.get()) == "Tap now" ? "Tap in " + number : number);
}

// Shows the text at full alpha with a short shrink. The caller must have checked that _text
// exists.
void GameplayFTUE::PopText(const std::string& text) {
    // The instruction before may have faded out and hidden the text; each value shows it again.
    KillTweens(_text->gameObject());
    SetAlpha(*_text, 1);
    _text->gameObject()->SetActive(true);
    _text->setText(text);
    engine::Transform* transform = _text->transform();
    transform->setLocalScale({kPopScale, kPopScale, kPopScale});
    // OutBack overshoots its goal, so the text dips slightly below normal size before it settles.
    engine::Tweens::Scale(transform, {1, 1, 1}, kPopSeconds)->SetEase(engine::Ease::OutBack);
}

engine::Task<void> GameplayFTUE::AutoHideText() {
    co_await engine::Delay(kInstructionShown);
    // The text may have been destroyed or hidden during the wait.
    if (!_text || !_text->gameObject()->activeInHierarchy()) co_return;
    engine::Tweens::Fade(_text.get(), 0, kTextFadeOut)->SetEase(_fadeEase);
    co_await engine::Delay(kTextFadeOut);
    if (_text) _text->gameObject()->SetActive(false);
}

// Puts the instruction for the next note back on screen and marks the round as failed for the pass
// event. After completion OnMetaChanged no longer opens the overlay, so it is opened from here;
// OnGamePlay closes it again.
void GameplayFTUE::OnGameRewind() {
    if (_isCompleted) Show();
    _roundStatus = "fail";
    if (_text) {
        KillTweens(_text->gameObject());
        SetAlpha(*_text, 1);
        _text->gameObject()->SetActive(true);
        _text->setText(NextInstruction());
    }
    // Keeps the instruction up for as long as the rewind lasts, instead of letting an earlier zero
    // count fade it out.
    _autoHide.Stop();
}

// Points at the notes due next. A single note may use either hand or both; of several notes, the
// first two in song order get the left and the right hand, and further ones get none.
void GameplayFTUE::OnGameRevive() {
    KillSwipeLoops();
    HideHands();
    const auto next = GetNextNotes();
    if (next.empty()) return;
    if (next.size() == 1) {
        PointAtSingle(next.front());
        return;
    }
    PointAt(next[0], _handLeft.get(), _handLeftAnimator.get(), _handLeftSwipeSequence);
    PointAt(next[1], _handRight.get(), _handRightAnimator.get(), _handRightSwipeSequence);
}

void GameplayFTUE::OnGamePlay() {
    KillSwipeLoops();
    HideHands();
    // Closes the overlay that a rewind opened after the last countdown; before that point the
    // countdown itself will close it.
    if (_isCompleted) Hide();
}

// Collects the notes that have a live tile and are not yet being played or finished, then keeps
// those due together with the earliest. The result stays in song order and is empty when nothing
// is pending. Each entry has a note and a tile that are not null, which the pointing methods
// depend on.
std::vector<GameplayFTUE::NextNote> GameplayFTUE::GetNextNotes() const {
    std::vector<NextNote> pending;
    const Rhythm::RhythmContext* rhythm = context();
    if (!rhythm || !rhythm->songNotes()) return pending;
    const auto& tiles = rhythm->tileMap();
    float earliest = std::numeric_limits<float>::infinity();
    for (const auto& note : rhythm->songNotes()->notes) {
        if (!note || note->lane > rhythm->nLanes()) continue;
        const auto live = tiles.find(note->index);
        if (live == tiles.end() || !live->second) continue;
        const Rhythm::TileStatus status = live->second->Status();
        if (status == Rhythm::TileStatus::Touching || status == Rhythm::TileStatus::Swipe ||
            status == Rhythm::TileStatus::End)
            continue;
        pending.push_back({note, live->second});
        earliest = std::min(earliest, note->time);
    }
    // Needs a second pass because the earliest time is known just after the whole list has been
    // read. Notes at 12.0, 12.0 and 12.5 leave the first two, provided SameTimeSeconds is below
    // 0.5.
    std::erase_if(pending,
                  [earliest](const NextNote& next) { return next.note->time - earliest > SameTimeSeconds; });
    return pending;
}

std::string GameplayFTUE::NextInstruction() const {
    const auto next = GetNextNotes();
    return InstructionFor(next.empty() ? nullptr : next.front().note.get());
}

engine::Camera* GameplayFTUE::CanvasCamera() const {
    if (_canvas && _canvas->worldCamera()) return _canvas->worldCamera();
    return _mainCamera ? _mainCamera.get() : engine::Camera::main();
}

// Projects the tile's view with the main camera, which sees the playfield, and turns the screen
// point into canvas coordinates with the canvas camera. It returns false and leaves the point
// unset when the tile has no view or there is no canvas rectangle, so callers must check the
// result before reading it.
bool GameplayFTUE::TilePoint(const Rhythm::TileContext& tile, engine::Vector2& point) const {
    engine::Transform* view = tile.viewTrans();
    if (!view || !_canvasRect) return false;
    const engine::Camera* main = _mainCamera ? _mainCamera.get() : engine::Camera::main();
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(main, view->position());
    point = {0, 0};
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(_canvasRect.get(), screen,
                                                                     CanvasCamera(), point);
    return true;
}

// Places one hand on a tile and plays the gesture for the tile's kind, with a tap as the fallback.
// The swipe argument refers to the field of that same hand, so that KillSwipeLoops can find the
// loop later.
void GameplayFTUE::PointAt(const NextNote& next, engine::RectTransform* hand, engine::Animator* animator,
                           std::shared_ptr<engine::Sequence>& swipe) {
    engine::Vector2 point;
    if (!hand || !TilePoint(*next.tile, point)) return;
    hand->gameObject()->SetActive(true);
    // Must precede SwipeLoop, which takes the hand's current position as the start of its
    // movement.
    hand->setAnchoredPosition(point);
    KillTweens(hand->gameObject());
    if (!animator) return;
    if (!next.tile->view() || next.tile->GetView<Match::TilePerfect>()) {
        animator->Play(TapState);
    } else if (next.tile->GetView<Match::TileSwipe>()) {
        SwipeLoop(hand, animator, swipe,
                  Match::CVPExtensions::GetSwipeDirectionVector(next.note->variant) * kSwipeReach);
    } else if (next.tile->GetView<Match::TileLong>()) {
        animator->Play(HoldState);
    } else {
        animator->Play(TapState);
    }
}

// Expects both hands to be hidden, as OnGameRevive leaves them, since it shows just the ones it
// needs: both for a two-finger tile, otherwise the one on the tile's side of the canvas.
void GameplayFTUE::PointAtSingle(const NextNote& next) {
    engine::Vector2 point;
    if (!TilePoint(*next.tile, point)) return;
    if (next.tile->GetView<Match::TilePerfect>()) {
        // A tile at x = -100 gets the left hand at -330 and the right one at 130.
        const std::pair<engine::RectTransform*, float> hands[] = {{_handLeft.get(), -kHandSpread},
                                                                  {_handRight.get(), kHandSpread}};
        for (const auto& [hand, dx] : hands) {
            if (!hand) continue;
            hand->gameObject()->SetActive(true);
            hand->setAnchoredPosition({point.x + dx, point.y});
        }
        PlayHands(TapState);
        return;
    }
    // The middle of the canvas, x = 0, belongs to the right hand.
    if (engine::RectTransform* hand = point.x >= 0 ? _handRight.get() : _handLeft.get()) {
        hand->gameObject()->SetActive(true);
        hand->setAnchoredPosition(point);
    }
    if (next.tile->GetView<Match::TileSwipe>()) {
        const engine::Vector2 offset =
            Match::CVPExtensions::GetSwipeDirectionVector(next.note->variant) * kSwipeReach;
        // Both hands get a loop, although just the one chosen above has been switched on.
        SwipeLoop(_handRight.get(), _handRightAnimator.get(), _handRightSwipeSequence, offset);
        SwipeLoop(_handLeft.get(), _handLeftAnimator.get(), _handLeftSwipeSequence, offset);
        return;
    }
    for (engine::RectTransform* hand : {_handLeft.get(), _handRight.get()})
        if (hand) KillTweens(hand->gameObject());
    PlayHands(next.tile->GetView<Match::TileLong>() ? HoldState : TapState);
}

// Replaces the given loop with an endless one: half a second of rest, one second of movement by
// the offset, then a jump back to the start. Without a hand the animator still changes state, but
// no loop is made.
void GameplayFTUE::SwipeLoop(engine::RectTransform* hand, engine::Animator* animator,
                             std::shared_ptr<engine::Sequence>& loop, engine::Vector2 offset) {
    if (loop) loop->Kill();
    loop.reset();
    if (animator) animator->Play(SwipeState);
    if (!hand) return;
    // Stored once so that each round returns to the same place; otherwise the hand would drift by
    // the offset with every repeat.
    const engine::Vector3 start = hand->transform()->localPosition();
    engine::Transform* transform = hand->transform();
    loop = engine::Tweens::Sequence();
    loop->SetLink(hand->gameObject());
    loop->AppendInterval(kSwipePause);
    loop->Append(
        engine::Tweens::LocalMove(transform, start + engine::Vector3{offset.x, offset.y, 0}, kSwipeMove)
            ->SetEase(engine::Ease::OutQuad));
    loop->AppendCallback([hand = engine::Ref<engine::RectTransform>(hand), start] {
        if (hand) hand->transform()->setLocalPosition(start);
    });
    loop->SetLoops(-1);
}

void GameplayFTUE::HideHands() {
    for (engine::RectTransform* hand : {_handLeft.get(), _handRight.get()}) {
        if (!hand) continue;
        KillTweens(hand->gameObject());
        hand->gameObject()->SetActive(false);
    }
}

// Clears the stored sequences as well as killing them, so that no finished loop is killed a second
// time.
void GameplayFTUE::KillSwipeLoops() {
    for (auto* loop : {&_handLeftSwipeSequence, &_handRightSwipeSequence}) {
        if (*loop) (*loop)->Kill();
        loop->reset();
    }
}

void GameplayFTUE::PlayHands(const char* state) {
    for (engine::Animator* animator : {_handLeftAnimator.get(), _handRightAnimator.get()})
        if (animator) animator->Play(state);
}

}  // namespace MatchFlow
