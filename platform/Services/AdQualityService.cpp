/*
 * Turns a start call into one record line and a stored configuration, which can be read back as a
 * copy under the same mutex.
 */
#include "platform/Services/AdQualityService.h"

#include "platform/Util/SecretMask.h"

namespace engine {

AdQualityService::AdQualityService() : OutsideService("ad-quality") {}

const char* AdQualityService::ToString(LogLevel level) {
    switch (level) {
        case LogLevel::None:
            return "None";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Info:
            return "Info";
        case LogLevel::Verbose:
            return "Verbose";
    }
    return "Unknown";
}

void AdQualityService::Initialize(const std::string& appKey, const Config& config) {
    std::string detail = SecretMask::Mask(appKey) + " logLevel=" + ToString(config.logLevel);
    // An unknown user id adds nothing, so the detail then ends at the log level, as in
    // "logLevel=Warning".
    if (config.userId) detail += " userId=" + *config.userId;
    Record("Initialize", detail);
    std::lock_guard lock(_stateMutex);
    // A second start replaces the whole configuration: a user id from the first is gone if the
    // second has none.
    _config = config;
}

std::optional<AdQualityService::Config> AdQualityService::config() const {
    std::lock_guard lock(_stateMutex);
    return _config;
}

}  // namespace engine
