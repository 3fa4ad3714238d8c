/*
 * Each sequence runs as one coroutine that takes steps from StepQueue, shows them and waits until
 * _stepDone is set by a tap or by the step itself. Play starts that coroutine or, for the topic
 * already playing, only appends to the queue it reads. Taps come in through the two button
 * handlers, which check _currentStep and _antiSpamTime before InvokeCallback completes the step.
 * _playing holds from the start until Finish is over, and _finishing marks the last stretch, when
 * Play no longer accepts joining steps.
 */
#include "screens/UI/Tutorial/TutorialOverlay.h"

#include <utility>

#include "platform/Async/Waits.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/Time.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/RectTransformUtility.h"
#include "screens/UI/Common/PlayerProfile.h"

namespace Screens {

namespace {

// The hole is this much wider and higher than what it shows, and grows down to that from three times it.
constexpr float kFocusMargin = 50;
constexpr float kFocusStartScale = 3;
constexpr float kFocusSeconds = 0.5f;

void SetSize(engine::RectTransform& rect, const engine::Vector2& size) {
    rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}

}  // namespace

void TutorialOverlay::Awake() {
    // A duplicate leaves before it subscribes to the buttons or touches the content, so the first
    // overlay stays the only one in charge.
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
    if (_focusButton)
        _focusButton->onClick += engine::Delegate<>(this, &TutorialOverlay::OnFocusButtonClicked);
    if (_npcMessageButton)
        _npcMessageButton->onClick += engine::Delegate<>(this, &TutorialOverlay::OnNpcMessageClicked);
    if (_content) _content->SetActive(false);
    // SyncRects needs the camera of the overlay's own canvas to turn screen points into positions
    // inside _content.
    _camera = engine::RectTransformUtility::CanvasCamera(GetComponentInParent<engine::ui::Canvas>(true));
}

void TutorialOverlay::OnDestroy() {
    if (_instance.get() == this) _instance.reset();
}

void TutorialOverlay::Update() {
    if (_antiSpamTime > 0) _antiSpamTime -= engine::Time::deltaTime();
}

engine::Task<> TutorialOverlay::PlaySteps(TutorialTopic topic, std::vector<TutorialStep> steps) {
    return Play(topic, std::move(steps), false);
}

engine::Task<> TutorialOverlay::PlayStepsAndStayOn(TutorialTopic topic, std::vector<TutorialStep> steps) {
    return Play(topic, std::move(steps), true);
}

engine::Task<> TutorialOverlay::Play(TutorialTopic topic, std::vector<TutorialStep> steps, bool stayOn) {
    // Steps joining a sequence that is already finishing would never play.
    if (_playing && topic == _currentTopic && !_finishing) {
        // The latest call decides for the whole sequence: PlaySteps on one that stays on clears
        // the flag, so it ends after these steps, or at once if there are none.
        _stayingOn = stayOn;
        AppendSteps(std::move(steps));
        return WaitForQueue();
    }
    // A sequence that stays on or finishes plays as much as one with steps queued: a second one would
    // run beside it.
    if (_playing) {
        engine::Debug::LogError("TutorialOverlay is already playing steps");
        return engine::Task<>::CompletedTask();
    }
    // Set before the coroutine starts, so a second Play during its first wait already finds the
    // sequence and joins it or is refused.
    _stayingOn = stayOn;
    _currentTopic = topic;
    _playing = true;
    return PlayStepsInternal(std::move(steps));
}

void TutorialOverlay::AppendSteps(std::vector<TutorialStep> steps) {
    for (TutorialStep& step : steps)
        StepQueue.push_back(std::move(step));
}

engine::Task<> TutorialOverlay::WaitForQueue() {
    co_await engine::WaitUntil([this] { return StepQueue.empty(); }, GetCancellationTokenOnDestroy());
}

engine::Task<> TutorialOverlay::PlayStepsInternal(std::vector<TutorialStep> steps) {
    // Ends the sequence quietly when the overlay is destroyed under it.
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    if (_content) _content->SetActive(true);
    AppendSteps(std::move(steps));
    co_await engine::WaitForEndOfFrame(token);
    for (;;) {
        // The queue is checked again after each step, so steps appended by a callback or a joining
        // call play in the same pass.
        while (!StepQueue.empty())
            co_await PlayNextStep(token);
        if (!_stayingOn) break;
        // Wakes for new steps or for a cleared flag. In the second case the inner loop finds
        // nothing to play and the check above leaves.
        co_await engine::WaitUntil([this] { return !StepQueue.empty() || !_stayingOn; }, token);
    }
    _finishing = true;
    co_await Finish(token);
    // Marks the topic held now, which SetCurrentTopic may have changed since the start. The skip
    // flag is cleared below, so it covers one sequence only.
    if (!_skipMarkDoneTopic) MarkTopicDone(_currentTopic);
    _currentTopic = TutorialTopic::None;
    _skipMarkDoneTopic = false;
    _currentStep.reset();
    _finishing = false;
    _playing = false;
}

engine::Task<> TutorialOverlay::PlayNextStep(engine::CancellationToken token) {
    _currentStep.reset();
    // Must be cleared before the step shows: a step with nothing to tap sets it further down,
    // before the wait at the end is reached.
    _stepDone = false;
    Unfocus();
    _currentStep = std::move(StepQueue.front());
    StepQueue.pop_front();
    // The reference stays valid across the waits, because _currentStep is not replaced until the
    // next step begins or the sequence ends.
    const TutorialStep& step = *_currentStep;
    if (_dimLayer) _dimLayer->SetActive(!step.WillHideDimLayer);
    if (step.DelaySeconds > 0) co_await engine::Delay(step.DelaySeconds, engine::DelayType::DeltaTime, token);
    // Comes before the branches below, which read the _showingNpcMessage it updates.
    ShowNpcMessage(step.NpcMessage);
    if (step.FocusTarget) {
        if (_focusArea) _focusArea->gameObject()->SetActive(true);
        SetTapToContinue(step.CanTapAnywhere);
        Focus(step.FocusTarget.get(), step.ActivateTarget.get());
    } else if (_showingNpcMessage || step.CanTapAnywhere) {
        SetTapToContinue(true);
    } else {
        SetTapToContinue(false);
        // Nothing to tap, so the step completes itself. A step with only DelaySeconds = 2 and a
        // Callback waits two game seconds, runs the callback and passes the wait below.
        InvokeCallback();
    }
    co_await engine::WaitUntil([this] { return _stepDone; }, token);
}

engine::Task<> TutorialOverlay::Finish(engine::CancellationToken token) {
    if (_stayingOn) co_return;
    if (_showingNpcMessage) {
        SetNpcMessageShowing(false);
        // The content stays active for this half second so that the bubble's hiding can be seen
        // before everything is switched off.
        co_await engine::Delay(DelayAfterNpcHides, engine::DelayType::DeltaTime, token);
    }
    if (_content) _content->SetActive(false);
}

void TutorialOverlay::OnFocusButtonClicked() {
    if (_currentStep && _antiSpamTime <= 0) InvokeCallback();
}

void TutorialOverlay::OnNpcMessageClicked() {
    if (!_currentStep || _antiSpamTime > 0) return;
    // With a focus target the player has to tap the hole, unless the step allows taps anywhere.
    if (_currentStep->FocusTarget && !_currentStep->CanTapAnywhere) return;
    InvokeCallback();
}

// Completes the step and then runs its callback. The coroutine looks at the queue only afterwards,
// so steps the callback plays for the same topic continue this sequence.
void TutorialOverlay::InvokeCallback() {
    _stepDone = true;
    // A copy: the callback may play further steps.
    const auto callback = _currentStep ? _currentStep->Callback : nullptr;
    if (callback) callback();
}

void TutorialOverlay::ShowNpcMessage(const std::string& message) {
    if (!message.empty()) {
        if (_npcMessageText) _npcMessageText->setText(message);
        SetNpcMessageShowing(true);
        // Restarted for every new text, so a quick second tap meant for the previous bubble does
        // not complete this step.
        _antiSpamTime = AntiSpamTime;
        return;
    }
    if (_showingNpcMessage) SetNpcMessageShowing(false);
}

void TutorialOverlay::SetNpcMessageShowing(bool showing) {
    _showingNpcMessage = showing;
    if (_npcMessageAnimator) _npcMessageAnimator->SetBool("Showing", showing);
}

void TutorialOverlay::SetTapToContinue(bool on) {
    if (_vsTapToContinue) _vsTapToContinue->SetState(on ? "On" : "Off");
}

void TutorialOverlay::Focus(engine::RectTransform* focusTarget, engine::RectTransform* activateTarget) {
    // Both areas are placed first, because the effect below takes its position from _activateArea.
    SyncRects(focusTarget, _focusArea.get());
    SyncRects(activateTarget ? activateTarget : focusTarget, _activateArea.get());
    if (_activateEffect) {
        const bool shown = !_currentStep || !_currentStep->WillHideActivateEffect;
        _activateEffect->SetActive(shown);
        if (shown && _activateArea)
            _activateEffect->transform()->setPosition(_activateArea->transform()->position());
    }
    if (_unmaskedObject) _unmaskedObject->SetActive(true);
}

void TutorialOverlay::Unfocus() {
    if (_focusArea) _focusArea->gameObject()->SetActive(false);
    if (_activateEffect) _activateEffect->SetActive(false);
    if (_unmaskedObject) _unmaskedObject->SetActive(false);
}

// Carries the centre of `from` into the plane of _content, moves `to` there, and then animates the
// size. Without a source, a target or a content rectangle nothing changes.
void TutorialOverlay::SyncRects(engine::RectTransform* from, engine::RectTransform* to) {
    auto* content = _content ? _content->GetComponent<engine::RectTransform>() : nullptr;
    if (!from || !to || !content) return;
    using engine::RectTransformUtility;
    // Uses the rectangle's centre, not the transform's position, so the pivot of `from` does not
    // shift the hole.
    const engine::Vector3 world =
        from->transform()->TransformPoint(engine::Vector3(from->rect().center(), 0.0f));
    auto* canvas = from->GetComponentInParent<engine::ui::Canvas>(true);
    const bool overlay =
        !canvas || canvas->rootCanvas()->renderMode() == engine::ui::Canvas::RenderMode::ScreenSpaceOverlay;
    engine::Vector2 local;
    if (overlay) {
        const engine::Vector3 point = content->transform()->InverseTransformPoint(world);
        local = {point.x, point.y};
    } else {
        // Canvases drawn through a camera share only screen space with the overlay: project with
        // the source's camera, then convert back with the overlay's.
        const engine::Vector2 screen =
            RectTransformUtility::WorldToScreenPoint(RectTransformUtility::CanvasCamera(canvas), world);
        if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(content, screen, _camera.get(), local))
            return;
    }
    // Only x and y are taken over; `to` keeps its own depth.
    const engine::Vector3 placed = content->transform()->TransformPoint(engine::Vector3(local, 0.0f));
    to->transform()->setPosition({placed.x, placed.y, to->transform()->position().z});

    // A 200 by 100 target gives 250 by 150. The hole starts at 750 by 450, is 500 by 300 when t
    // reaches 0.5, and ends at 250 by 150.
    const engine::Vector2 size = from->rect().size() + engine::Vector2(kFocusMargin);
    SetSize(*to, size * kFocusStartScale);
    // An earlier tween on this object would keep writing its own size against the new one.
    engine::Tweens::Kill(to->gameObject());
    engine::Tweens::To(0, 1, kFocusSeconds,
                       [rect = engine::Ref<engine::RectTransform>(to), size](float t) {
                           if (rect) SetSize(*rect, size * (kFocusStartScale + (1 - kFocusStartScale) * t));
                       })
        ->SetEase(engine::Ease::OutQuad)
        .SetLink(to->gameObject());
}

void TutorialOverlay::MarkTopicDone(TutorialTopic topic) {
    Profile* profile = PlayerProfile::Get();
    if (profile && profile->Tutorial) profile->Tutorial->MarkTopicDone(topic);
}

}  // namespace Screens
