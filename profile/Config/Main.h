#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/Services/LiveOpsService.h"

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
        // Where the host serves the song media; the document's relative song links are read under it.
        // Empty leaves the links as they are.
        std::string mediaBaseUrl;
    };

    static void Init(const AppConfig& config);
    // The same, then starts the live-operations client once the local content is readable (tools that only
    // need the content use the call above).
    static void Init(const AppConfig& config, engine::LiveOpsService::AppConfig client);
};

}  // namespace LiveContent
