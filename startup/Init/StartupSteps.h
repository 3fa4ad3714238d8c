#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match_flow/Gameplay/GameFlowController.h"
#include "platform/Core/GameObject.h"
#include "startup/Init/BalancyInitializer.h"
#include "startup/Init/CVPGameConfigInitializer.h"
#include "startup/Init/FirebaseRemoteConfigInitializer.h"
#include "startup/Init/GameInit.h"
#include "startup/Init/MiscInitializer.h"
#include "startup/Init/ProfileInitializer.h"

namespace Startup {

// The game's start-up object as the menu scene carries it: GameInit with its five steps, in the order live
// content, profile, remote configuration, match configuration, miscellaneous, each waiting for what it reads
// (the profile for live content and the remote configuration, the other two for live content).
class StartupSteps {
public:
    struct Settings {
        BalancyInitializer::BalancyInitSetting liveContent;
        std::filesystem::path contentPath;
        std::string mediaBaseUrl;
        std::shared_ptr<Match::CVPGameConfig> cvpGameConfig;
        std::shared_ptr<MatchFlow::GameFlowController> gameFlowController;
        std::function<engine::Task<>(MatchFlow::GameFlowController&)> startGameplayPvPTutorial;
    };

    // Adds GameInit and the steps to object; GameInit starts them when it starts.
    static GameInit& Add(engine::GameObject& object, Settings settings);
};

}  // namespace Startup
