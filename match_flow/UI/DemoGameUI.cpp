/*
 * Runs the back button and a countdown widget that follows the show-time events. The start event
 * launches a coroutine that sleeps until shortly before the current stage segment ends and then
 * counts down once a second; the stop event cancels it and hides the widget. At most one countdown
 * is kept in _countdownRoutine, which is stopped before another starts.
 */
#include "match_flow/UI/DemoGameUI.h"

#include <cmath>
#include <string>

#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match_flow/Gameplay/GameFlowController.h"
#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/System/MetaInfo.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"

namespace MatchFlow {

void DemoGameUI::Awake() {
    RhythmBehaviour::Awake();
    // The widget starts hidden, whatever state the scene saved it in.
    SetCountdownVisible(false);
    if (_backButton) _backButton->onClick += engine::Delegate<>(this, &DemoGameUI::OnBackButtonClicked);
}

void DemoGameUI::Init() {
    RhythmBehaviour::Init();
    auto& events = Match::CVPEventSystem::Events();
    events.OnStartShowTime += engine::Delegate<>(this, &DemoGameUI::ShowCountdownTimer);
    events.OnStopShowTime += engine::Delegate<>(this, &DemoGameUI::HideCountdownTimer);
}

void DemoGameUI::OnDestroy() {
    if (context()) {
        auto& events = Match::CVPEventSystem::Events();
        events.OnStartShowTime -= engine::Delegate<>(this, &DemoGameUI::ShowCountdownTimer);
        events.OnStopShowTime -= engine::Delegate<>(this, &DemoGameUI::HideCountdownTimer);
    }
    if (_backButton) _backButton->onClick -= engine::Delegate<>(this, &DemoGameUI::OnBackButtonClicked);
    RhythmBehaviour::OnDestroy();
}

void DemoGameUI::OnBackButtonClicked() {
    // The click handler cannot wait for the asynchronous end of the game, so the task is started
    // and let go.
    if (_gameFlowController) _gameFlowController->EndGame().Forget();
}

void DemoGameUI::ShowCountdownTimer() {
    // Two routines running at once would overwrite each other's number.
    _countdownRoutine.Stop();
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) return;
    // The coroutine takes the stage logic by value, so its own frame keeps the object alive across
    // the waits.
    _countdownRoutine =
        StartCoroutine([this, stage = rhythm->GetMetaLogic("stage")] { return CountdownTimer(stage); });
}

void DemoGameUI::HideCountdownTimer() {
    _countdownRoutine.Stop();
    _countdownRoutine = {};
    // Stopping can cut the routine off in mid-count with the widget still showing, so it is hidden
    // here.
    SetCountdownVisible(false);
}

void DemoGameUI::SetCountdownVisible(bool visible) {
    if (_countdownTimer) _countdownTimer->gameObject()->SetActive(visible);
}

engine::Task<void> DemoGameUI::CountdownTimer(std::shared_ptr<Rhythm::MetaLogic> stage) {
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm || !stage || !stage->currentMeta) co_return;
    const float end = stage->currentMeta->endTime();
    // A segment that lasts to the end of the song gets no countdown.
    if (end >= rhythm->audioDuration) co_return;

    SetCountdownVisible(false);
    int n = 3;
    // Seconds to wait so that the count of three finishes with the segment. If it ends at 40 and
    // the song is at 30, this is 7: the widget shows 3, 2, 1 at 37, 38 and 39 and hides at 40.
    const float untilCount = (end - rhythm->audioTime()) - static_cast<float>(n);
    if (untilCount > 3) {
        co_await engine::Delay(untilCount);
    } else {
        n = static_cast<int>(std::trunc(untilCount));
    }
    SetCountdownVisible(true);
    // The test comes before the text is set, so a zero is never displayed.
    for (;; --n) {
        // The routine ends here by itself, so it only hides the widget rather than stopping itself.
        if (n <= 0) {
            SetCountdownVisible(false);
            co_return;
        }
        if (_countdownTimer) _countdownTimer->SetState(std::to_string(n));
        co_await engine::Delay(1);
    }
}

}  // namespace MatchFlow
