/*
 * Runs the launch from a single surviving instance: Awake claims the instance, Start launches the
 * steps, and their reports come back through OnInitializerDone. Successful reports work off a
 * shared weight count; when it reaches zero, a short delay leads to the choice of the first
 * screen. OnDestroy shuts the steps down and frees the instance.
 */
#include "startup/Init/GameInit.h"

#include <fmt/format.h>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "match_flow/Gameplay/iOSAudioHelper.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/Log/Debug.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Profile.h"
#include "profile/Sorvane/Utils/UtilityExtensions.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/UI/Screens/LoadingScreen.h"

namespace Startup {

using GameSettings::GameEventTracking;

void GameInit::Awake() {
    // A second GameInit, for example from loading the scene again, destroys its own object and
    // leaves the running one in place.
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
    MatchFlow::iOSAudioHelper::EnablePlaybackInSilentMode();
}

void GameInit::Start() {
    // Keeps a duplicate that is on its way out from starting the steps a second time.
    if (_instance.get() != this) return;
    GameEventTracking::FTUEEvents::LogLoadingStart();
    _weights = std::make_shared<Weights>();
    // The total must be complete before the first Setup, because a step such as MiscInitializer
    // reports from inside that call. With the weights 100, 100, 50, 50 and 10 it is 310.
    for (const auto& initializer : _initializers)
        if (initializer) _weights->totalWeight += initializer->Weight();
    _weights->currentWeight = _weights->totalWeight;
    // A report can arrive after this object is gone; the callback checks the reference and then
    // does nothing.
    const engine::Ref<GameInit> self(this);
    for (const auto& initializer : _initializers) {
        if (!initializer) continue;
        initializer
            ->Setup([self](Initializer* done, bool isSuccess) {
                if (self) self->OnInitializerDone(done, isSuccess);
            })
            .Forget();
    }
}

void GameInit::OnInitializerDone(Initializer* initializer, bool isSuccess) {
    StepReported.Invoke(initializer, isSuccess);
    if (isSuccess) {
        // Relies on one report per step, as a second success would subtract the weight twice. If
        // the step of weight 10 finishes first, 300 of 310 remain and the bar goes to about 3%.
        _weights->currentWeight -= initializer->Weight();
        const float progress =
            1.0f - static_cast<float>(_weights->currentWeight) / static_cast<float>(_weights->totalWeight);
        if (auto* loading = Screens::LoadingScreen::Instance())
            loading->ShowProgress(progress, ProgressSeconds);
        engine::Debug::Log(
            fmt::format("{} done. Loading {:.0f}%", initializer->GetTypeName(), progress * 100));
    }
    // A failed step keeps its weight in the count, so the count stays above zero and no first
    // screen is chosen.
    if (_weights->currentWeight <= 0) OnAllInitializersDone();
}

void GameInit::OnAllInitializersDone() {
    engine::Debug::Log("All initializers done");
    Sorvane::Utils::UtilityExtensions::DelayCall(this, FirstScreenDelay, [this] { ChooseFirstScreen(); });
}

void GameInit::ChooseFirstScreen() {
    const auto& profile = Profile::Instance();
    if (!profile || !profile->Tutorial) {
        engine::Debug::LogError("[GameInit] No player profile to choose the first screen from");
        return;
    }
    const auto& tutorial = *profile->Tutorial;
    // The topics are tested in the order they are played: the dancer choice comes until the solo
    // song is done, then the match against bots, then home.
    if (!tutorial.IsTopicDone(TutorialTopic::FirstGameplayTutorial)) {
        GameEventTracking::FTUEEvents::LogLoadingEnd();
        ShowFirstRunDancerChoice();
        return;
    }
    if (!tutorial.IsTopicDone(TutorialTopic::GameplayPvPTutorial)) {
        // Checked ahead of both ways to start the match, since the replacement start receives the
        // flow by reference.
        if (!_gameFlowController) {
            engine::Debug::LogError(
                "[GameInit] The first match against bots cannot be started without the flow");
            return;
        }
        if (_startGameplayPvPTutorial) {
            _startGameplayPvPTutorial(*_gameFlowController).Forget();
            return;
        }
        _gameFlowController->StartGameplayPvPTutorial().Forget();
        return;
    }
    Screens::GoToScreen::Home();
}

void GameInit::ShowFirstRunDancerChoice() {
    auto data = std::make_shared<Screens::FTUESelectCharacterScreen::Data>();
    for (const auto& dancer : BalancyDataBinding::MainDancerList()) {
        if (data->Dancers.size() == FirstRunDancers) break;
        // Free means an empty unlock cost. The list's order decides which two are offered, and
        // fewer are shown if fewer are free.
        if (dancer && dancer->UnlockCost().empty()) data->Dancers.push_back(dancer);
    }
    Screens::GoToScreen::FTUESelectCharacter(std::move(data));
}

void GameInit::OnDestroy() {
    // A destroyed duplicate must not shut down the steps of the live instance.
    if (_instance.get() != this) return;
    for (const auto& initializer : _initializers)
        if (initializer) initializer->Shutdown();
    _instance.reset();
}

}  // namespace Startup
