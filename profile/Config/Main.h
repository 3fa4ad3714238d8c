#pragma once

#include <filesystem>
#include <functional>

namespace LiveContent {

// Entry of the live-content client: fills the registry from the client's local content document and tells
// the start-up whether content is ready.
class Main {
public:
    struct AppConfig {
        // The live-content JSON document (the bundled copy, or one given to the host).
        std::filesystem::path contentPath;
        // Called once with whether the registry was filled.
        std::function<void(bool)> onReady;
    };

    static void Init(const AppConfig& config);
};

}  // namespace LiveContent
