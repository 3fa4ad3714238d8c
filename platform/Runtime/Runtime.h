#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Loop/Clock.h"

namespace engine {

struct RuntimeOptions {
    // Null means a fixed 60 fps clock.
    std::unique_ptr<Clock> clock;
    std::filesystem::path persistentDataPath;
    std::filesystem::path streamingAssetsPath;
    std::filesystem::path resourcesRoot;
    // Name the default persistent folder; empty keeps the engine's defaults.
    std::string companyName;
    std::string productName;
};

// Brings the engine up (frame loop with its systems, folders) and down again, in a fixed order.
class Runtime {
public:
    static void Initialize(RuntimeOptions options = {});
    // Quits the application (OnApplicationQuit), destroys every scene, ends pending tasks and saves
    // preferences.
    static void Shutdown();
    static bool isInitialized();

    // A system above the engine that comes up with it: initialize runs at the end of every Initialize
    // (after the engine's own systems, before any scene loads), shutdown during every Shutdown once the
    // scene objects and tasks are gone, in reverse order of registration. Meant to be called at program load;
    // a system registered while the engine runs is initialised at once.
    static void AddSystem(std::function<void()> initialize, std::function<void()> shutdown);
};

}  // namespace engine
