#include "platform/Runtime/Runtime.h"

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
    gInitialized = true;
}

void Runtime::Shutdown() {
    if (!gInitialized) return;
    World::Instance().Shutdown();
    PlayerLoop::Reset();
    gInitialized = false;
}

bool Runtime::isInitialized() {
    return gInitialized;
}

}  // namespace engine
