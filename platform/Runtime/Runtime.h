#pragma once

#include <filesystem>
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
};

}  // namespace engine
