/*
 * Waits for the steps it depends on, then runs Init on the shared match configuration and reports
 * the outcome. A missing configuration or a standard exception from Init ends in a failure report,
 * not in an exception leaving the task.
 */
#include "startup/Init/CVPGameConfigInitializer.h"

#include <exception>
#include <string>

#include "platform/Log/Debug.h"

namespace Startup {

engine::Task<> CVPGameConfigInitializer::Setup(Callback callback) {
    co_await WaitForDependencies();
    if (!_cvpGameConfig) {
        engine::Debug::LogError("[CVPGameConfigInitializer] CVPGameConfig reference is not set!");
        SetIsDone(false);
        callback(this, false);
        co_return;
    }
    bool success = true;
    try {
        engine::Debug::Log("[CVPGameConfigInitializer] Initializing CVPGameConfig with Balancy data...");
        _cvpGameConfig->Init();
        engine::Debug::Log("[CVPGameConfigInitializer] CVPGameConfig initialized successfully");
    } catch (const std::exception& error) {
        engine::Debug::LogError(
            std::string("[CVPGameConfigInitializer] Failed to initialize CVPGameConfig: ") + error.what());
        success = false;
    }
    // The flag is set before the callback, so whoever handles the report already sees the right
    // IsDone; after a failure, steps depending on this one keep waiting.
    SetIsDone(success);
    callback(this, success);
}

}  // namespace Startup
