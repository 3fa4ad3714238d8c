/*
 * Builds the start-up object by adding the components, then wiring settings and dependencies
 * between them before returning. The dependency links must stay free of cycles, or the steps in a
 * cycle would poll for each other forever.
 */
#include "startup/Init/StartupSteps.h"

namespace Startup {

GameInit& StartupSteps::Add(engine::GameObject& object, Settings settings) {
    auto* init = object.AddComponent<GameInit>();
    auto* liveContent = object.AddComponent<BalancyInitializer>();
    liveContent->InitSetting = settings.liveContent;
    liveContent->_balancyObjectEventHandler = std::make_shared<BalancyObjectEventHandler>();
    liveContent->_contentPath = std::move(settings.contentPath);
    liveContent->_mediaBaseUrl = std::move(settings.mediaBaseUrl);

    auto* remoteConfig = object.AddComponent<FirebaseRemoteConfigInitializer>();
    // The same step is set twice for different waits: this reference gives the client's first
    // result, the dependency below only its done flag.
    remoteConfig->_balancyInitializer = liveContent;
    remoteConfig->_dependencies = {liveContent};

    auto* profile = object.AddComponent<ProfileInitializer>();
    profile->_dependencies = {liveContent, remoteConfig};

    auto* matchConfig = object.AddComponent<CVPGameConfigInitializer>();
    matchConfig->_cvpGameConfig = std::move(settings.cvpGameConfig);
    matchConfig->_dependencies = {liveContent};

    auto* misc = object.AddComponent<MiscInitializer>();
    // This is the starting order, not the finishing order: the profile starts ahead of the remote
    // configuration it waits for, so its file is loaded early.
    init->_initializers = {liveContent, profile, remoteConfig, matchConfig, misc};
    init->_gameFlowController = std::move(settings.gameFlowController);
    init->_startGameplayPvPTutorial = std::move(settings.startGameplayPvPTutorial);
    return *init;
}

}  // namespace Startup
