/*
 * Starts and stops the engine's global services, with one flag telling which state they are in.
 * Initialize resets the loop and application, applies the options, installs the services and then
 * runs the registered systems. Shutdown goes the other way round for those systems, after the
 * scene objects and tasks have ended. The list of systems outlives both, so each system comes up
 * again on the next Initialize.
 */
#include "platform/Runtime/Runtime.h"

#include <vector>

#include "platform/App/Application.h"
#include "platform/App/SystemInfo.h"
#include "platform/Assets/Resources.h"
#include "platform/Async/TaskScheduler.h"
#include "platform/Core/World.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Storage/Prefs.h"
#include "platform/Tween/Tweens.h"

namespace engine {
namespace {
bool gInitialized = false;

struct RuntimeSystem {
    std::function<void()> initialize;
    std::function<void()> shutdown;
};

// A function-local static is built on first use, so AddSystem works from other files' static
// initialisers whatever order they run in.
std::vector<RuntimeSystem>& systems() {
    static std::vector<RuntimeSystem> list;
    return list;
}
}  // namespace

void Runtime::Initialize(RuntimeOptions options) {
    // Starting twice is a restart: the running engine is fully shut down before anything is set up
    // again.
    if (gInitialized) Shutdown();
    PlayerLoop::Reset();
    PlayerLoop::SetClock(std::move(options.clock));
    Application::Reset();
    // Empty options are skipped, leaving the values that Application::Reset put in place.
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
    Tweens::Install();
    // Set before the systems run, so their initialize functions already see isInitialized() as
    // true.
    gInitialized = true;
    for (const auto& system : systems())
        if (system.initialize) system.initialize();
}

void Runtime::Shutdown() {
    if (!gInitialized) return;
    // Quitting comes before the world is shut down, so the quit broadcast connected in Initialize
    // has objects to reach.
    Application::Quit();
    World::Instance().Shutdown();
    TaskScheduler::Shutdown();
    // After the objects, whose OnDestroy may still use them.
    for (auto system = systems().rbegin(); system != systems().rend(); ++system)
        if (system->shutdown) system->shutdown();
    Prefs::Unload();
    Resources::UnloadAll();
    Tweens::Reset();
    Application::Reset();
    SystemInfo::Reset();
    PlayerLoop::Reset();
    gInitialized = false;
}

bool Runtime::isInitialized() {
    return gInitialized;
}

void Runtime::AddSystem(std::function<void()> initialize, std::function<void()> shutdown) {
    // initialize is copied rather than moved because the next line may still call it. Either
    // function may be empty and is then skipped.
    systems().push_back({initialize, std::move(shutdown)});
    if (gInitialized && initialize) initialize();
}

}  // namespace engine
