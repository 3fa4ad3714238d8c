#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/Async/CancellationToken.h"
#include "platform/Async/Task.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Rendering/Camera.h"
#include "platform/UI/Animator.h"
#include "platform/UI/Button.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"
#include "platform/UI/VisualState.h"
#include "profile/Profile/Tutorial/TutorialTopic.h"
#include "screens/UI/Tutorial/TutorialStep.h"

namespace Screens {

// The one full-screen overlay of the menu tutorials: a dim layer with a hole over the element a step
// points at, a pulsing effect and the guide's speech bubble. A sequence of steps belongs to a tutorial
// topic, which is marked done in the profile when the sequence ends. A sequence may stay on after its
// last step until the same topic plays more steps, so that the next screen goes on with it.
//
// One sequence plays at a time: steps of the playing topic join it until it finishes, and anything else is
// refused while it plays, also while it stays on or finishes.
class TutorialOverlay final : public engine::Behaviour {
public:
    static constexpr float DelayAfterNpcHides = 0.5f;
    // Taps are ignored this long after a bubble shows.
    static constexpr float AntiSpamTime = 0.5f;

    // Scene settings.
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::RectTransform> _focusArea;
    engine::Ref<engine::RectTransform> _activateArea;
    engine::Ref<engine::GameObject> _activateEffect;
    engine::Ref<engine::ui::Button> _focusButton;
    engine::Ref<engine::GameObject> _unmaskedObject;
    engine::Ref<engine::GameObject> _dimLayer;
    engine::Ref<engine::ui::Button> _npcMessageButton;
    engine::Ref<engine::ui::Text> _npcMessageText;
    // Its bool parameter "Showing" shows the bubble.
    engine::Ref<engine::Animator> _npcMessageAnimator;
    // States "On" and "Off" of the tap-to-continue hint.
    engine::Ref<engine::ui::VisualState> _vsTapToContinue;

    // The steps still to play, in order.
    std::deque<TutorialStep> StepQueue;

    static TutorialOverlay* Instance() { return _instance.get(); }

    bool StayingOn() const { return _stayingOn; }
    // A step is current.
    bool Active() const { return _currentStep.has_value(); }
    TutorialTopic CurrentTopic() const { return _currentTopic; }
    void SetCurrentTopic(TutorialTopic topic) { _currentTopic = topic; }
    bool SkipMarkDoneTopic() const { return _skipMarkDoneTopic; }
    void SetSkipMarkDoneTopic(bool skip) { _skipMarkDoneTopic = skip; }

    // Plays the steps as a sequence of the topic; with the topic already playing, appends them and ends
    // the task once the queue has run empty (when the last of them has started). Refused, with the error
    // "TutorialOverlay is already playing steps", while another topic plays.
    engine::Task<> PlaySteps(TutorialTopic topic, std::vector<TutorialStep> steps);
    // The same, staying on after the last step.
    engine::Task<> PlayStepsAndStayOn(TutorialTopic topic, std::vector<TutorialStep> steps);

    // The taps of the button over the hole and of the bubble.
    void OnFocusButtonClicked();
    void OnNpcMessageClicked();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> Play(TutorialTopic topic, std::vector<TutorialStep> steps, bool stayOn);
    void AppendSteps(std::vector<TutorialStep> steps);
    engine::Task<> WaitForQueue();
    engine::Task<> PlayStepsInternal(std::vector<TutorialStep> steps);
    engine::Task<> PlayNextStep(engine::CancellationToken token);
    engine::Task<> Finish(engine::CancellationToken token);
    void Focus(engine::RectTransform* focusTarget, engine::RectTransform* activateTarget);
    void Unfocus();
    // Puts `to` over `from`, both rectangles of any canvas, and grows it to from's size plus a margin.
    void SyncRects(engine::RectTransform* from, engine::RectTransform* to);
    void InvokeCallback();
    void ShowNpcMessage(const std::string& message);
    void SetNpcMessageShowing(bool showing);
    void SetTapToContinue(bool on);
    void MarkTopicDone(TutorialTopic topic);

    static inline engine::Ref<TutorialOverlay> _instance;
    bool _playing = false;
    // The sequence has played its last step and is hiding.
    bool _finishing = false;
    bool _stayingOn = false;
    std::optional<TutorialStep> _currentStep;
    bool _showingNpcMessage = false;
    bool _stepDone = false;
    float _antiSpamTime = 0;
    engine::Ref<engine::Camera> _camera;
    TutorialTopic _currentTopic = TutorialTopic::None;
    bool _skipMarkDoneTopic = false;
};

}  // namespace Screens
