#pragma once

#include <memory>

#include "platform/Async/Routine.h"
#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/VisualState.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace Rhythm {
class MetaLogic;
}  // namespace Rhythm

namespace MatchFlow {

class GameFlowController;

// A plain gameplay screen's controls: a back button and a 3-2-1 countdown towards the end of each show time.
class DemoGameUI final : public Rhythm::RhythmBehaviour {
public:
    explicit DemoGameUI(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    // Scene settings.
    engine::Ref<engine::ui::Button> _backButton;
    engine::Ref<engine::ui::VisualState> _countdownTimer;
    std::shared_ptr<GameFlowController> _gameFlowController;

    void Init() override;
    void OnBackButtonClicked();
    void ShowCountdownTimer();
    void HideCountdownTimer();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<void> CountdownTimer(std::shared_ptr<Rhythm::MetaLogic> stage);
    void SetCountdownVisible(bool visible);

    engine::Routine _countdownRoutine;
};

}  // namespace MatchFlow
