#include "platform/Runtime/Runtime.h"

#include "platform/Assets/Resources.h"
#include "platform/Core/World.h"
#include "platform/Loop/PlayerLoop.h"

namespace engine {
namespace {
bool gInitialized = false;
}

void Runtime::Initialize(RuntimeOptions options) {
    if (gInitialized) Shutdown();
    PlayerLoop::Reset();
    PlayerLoop::SetClock(std::move(options.clock));
    World::Instance().Install();
    if (!options.resourcesRoot.empty()) Resources::SetRoot(options.resourcesRoot);
    gInitialized = true;
}

void Runtime::Shutdown() {
    if (!gInitialized) return;
    World::Instance().Shutdown();
    Resources::UnloadAll();
    PlayerLoop::Reset();
    gInitialized = false;
}

bool Runtime::isInitialized() {
    return gInitialized;
}

}  // namespace engine
