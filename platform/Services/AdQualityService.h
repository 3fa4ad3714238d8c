#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "platform/Services/OutsideService.h"

namespace engine {

// The stand-in of the ad-mediation service's ad-quality companion SDK: started once with the mediation's
// app key, a log level and, when known, the user id. Every call is recorded; any thread.
class AdQualityService final : public OutsideService {
public:
    enum class LogLevel : int32_t { None = 0, Error = 1, Warning = 2, Info = 3, Verbose = 4 };

    struct Config {
        LogLevel logLevel = LogLevel::Warning;
        // Left out when the user id is not known.
        std::optional<std::string> userId;
    };

    AdQualityService();

    void Initialize(const std::string& appKey, const Config& config);

    // The configuration of the last start; none before.
    std::optional<Config> config() const;

    // "None", "Error", "Warning", "Info" or "Verbose"; "Unknown" for another value.
    static const char* ToString(LogLevel level);

private:
    mutable std::mutex _stateMutex;
    std::optional<Config> _config;
};

}  // namespace engine
