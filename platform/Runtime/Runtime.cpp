#include "platform/Runtime/Runtime.h"

#include "platform/App/Application.h"
#include "platform/App/SystemInfo.h"
#include "platform/Assets/Resources.h"
#include "platform/Async/TaskScheduler.h"
#include "platform/Core/World.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Storage/Prefs.h"

namespace engine {
namespace {
bool gInitialized = false;
}

void Runtime::Initialize(RuntimeOptions options) {
    if (gInitialized) Shutdown();
    PlayerLoop::Reset();
    PlayerLoop::SetClock(std::move(options.clock));
    Application::Reset();
    if (!options.companyName.empty()) Application::setCompanyName(options.companyName);
    if (!options.productName.empty()) Application::setProductName(options.productName);
    if (!options.persistentDataPath.empty())
        Application::setPersistentDataPath(options.persistentDataPath.string());
    if (!options.streamingAssetsPath.empty())
        Application::setStreamingAssetsPath(options.streamingAssetsPath.string());
    Application::setIsPlaying(true);

    World& world = World::Instance();
    world.Install();
    TaskScheduler::Install();
    Application::pauseChanged() += Delegate<bool>(&world, &World::BroadcastApplicationPause);
    Application::focusChanged() += Delegate<bool>(&world, &World::BroadcastApplicationFocus);
    Application::quitting() += Delegate<>(&world, &World::BroadcastApplicationQuit);
    Prefs::Install();
    if (!options.resourcesRoot.empty()) Resources::SetRoot(options.resourcesRoot);
    gInitialized = true;
}

void Runtime::Shutdown() {
    if (!gInitialized) return;
    Application::Quit();
    World::Instance().Shutdown();
    TaskScheduler::Shutdown();
    Prefs::Unload();
    Resources::UnloadAll();
    Application::Reset();
    SystemInfo::Reset();
    PlayerLoop::Reset();
    gInitialized = false;
}

bool Runtime::isInitialized() {
    return gInitialized;
}

}  // namespace engine
