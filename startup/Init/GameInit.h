#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "match_flow/Gameplay/GameFlowController.h"
#include "platform/Async/Task.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "startup/Init/Initializer.h"

namespace Startup {

// Brings the launch to its first screen: starts every step at once, moves the loading bar by each step's
// weight as it succeeds, and once all weights are done picks the first screen from the tutorial state.
class GameInit final : public engine::Behaviour {
public:
    // Seconds between the last success and the first screen.
    static constexpr float FirstScreenDelay = 0.5f;
    // Seconds the loading bar takes to each new progress.
    static constexpr float ProgressSeconds = 0.5f;
    // Free dancers offered at the first-run choice.
    static constexpr std::size_t FirstRunDancers = 2;

    // Started in this order (a scene setting).
    std::vector<engine::Ref<Initializer>> _initializers;
    std::shared_ptr<MatchFlow::GameFlowController> _gameFlowController;
    // Starts the first match against bots for a player who has played only the solo song; empty runs the
    // flow's own StartGameplayPvPTutorial (a host or test may put another start in its place).
    std::function<engine::Task<>(MatchFlow::GameFlowController&)> _startGameplayPvPTutorial;

    // Raised with each step's report, failures included, before the bar moves; for hosts that follow the
    // start-up.
    engine::Event<Initializer*, bool> StepReported;

    static GameInit* Instance() { return _instance.get(); }

    void OnAllInitializersDone();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Weights {
        int32_t totalWeight = 0;
        int32_t currentWeight = 0;
    };

    void OnInitializerDone(Initializer* initializer, bool isSuccess);
    void ChooseFirstScreen();
    void ShowFirstRunDancerChoice();

    static inline engine::Ref<GameInit> _instance;
    std::shared_ptr<Weights> _weights;
};

}  // namespace Startup
