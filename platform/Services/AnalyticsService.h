#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Services/AnalyticsParameter.h"
#include "platform/Services/DependencyStatus.h"
#include "platform/Services/OutsideService.h"
#include "platform/Services/ServiceAnswer.h"

namespace engine {

// The stand-in of the outside analytics SDK and its platform: the data-collection switch, the user id and
// user properties, events with typed parameters, the instance id (which can fail) and the platform's
// dependency check. Every call is recorded in order; the two asynchronous requests answer as the settings
// say, on the caller's thread, on a thread of the service after a delay, when a test completes them, or
// never.
class AnalyticsService final : public OutsideService {
public:
    struct Settings {
        // When and how the dependency check answers; it reports dependencyStatus.
        ServiceAnswer dependencyCheck;
        DependencyStatus dependencyStatus = DependencyStatus::Available;
        // The instance-id request; one that does not succeed fails with instanceIdFailure.
        ServiceAnswer instanceId;
        std::string instanceIdValue = "5e1c0ffee0dd4b7a9a3c2b1d0e9f8a7b";
        std::string instanceIdFailure = "analytics instance id is not available";

        // "dependencyStatus" is a status name ("Available", "UnavailableUpdating", ...).
        void FromJson(const JsonReader& reader);
    };

    struct LoggedEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    using InstanceIdCallback = std::function<void(std::optional<std::string> id, std::string failure)>;

    AnalyticsService();
    explicit AnalyticsService(Settings settings);
    ~AnalyticsService() override;

    void Configure(Settings settings);

    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetUserId(const std::string& userId);
    void SetUserProperty(const std::string& name, const std::string& property);
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, std::span<const AnalyticsParameter> parameters);
    // Answers with the id, or with nothing and the failure's message.
    void GetAnalyticsInstanceIdAsync(InstanceIdCallback onAnswer);
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked);

    // What it has received.
    std::vector<LoggedEvent> events() const;
    std::optional<bool> collectionEnabled() const;
    std::string userId() const;
    std::vector<std::pair<std::string, std::string>> userProperties() const;

private:
    Settings settings() const;

    mutable std::mutex _stateMutex;
    Settings _settings;
    std::vector<LoggedEvent> _events;
    std::optional<bool> _collectionEnabled;
    std::string _userId;
    std::vector<std::pair<std::string, std::string>> _userProperties;
};

}  // namespace engine
