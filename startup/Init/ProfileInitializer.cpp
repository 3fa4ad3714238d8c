/*
 * Loads the profile and publishes it before waiting, then initialises it once its dependencies are
 * done. Until then Profile::Instance can already hand out a profile that is loaded but not
 * initialised.
 */
#include "startup/Init/ProfileInitializer.h"

#include "game_settings/EventTracking/GameEventTracking.h"
#include "platform/App/Application.h"
#include "profile/Profile/Profile.h"

namespace Startup {

engine::Task<> ProfileInitializer::Setup(Callback callback) {
    auto profile = _profileObject->Load();
    Profile::Setup(profile);
    co_await WaitForDependencies();
    // Must stay after the wait, because the profile's sections read live content and the remote
    // configuration.
    profile->Initialize(_profileObject);
    GameSettings::GameEventTracking::EcoUserProperty::LogUserPropertySet(engine::Application::version());
    SetIsDone(true);
    callback(this, true);
}

void ProfileInitializer::Shutdown() {
    Profile::Shutdown();
}

}  // namespace Startup
