/*
 * Keeps what callers send to analytics and answers two requests from preset settings. Calls that
 * change what was received are recorded first and then applied under _stateMutex; the read-back
 * methods take the same mutex and return copies. The two asynchronous requests work from a
 * snapshot of the settings and hand Respond a callback that owns its values.
 */
#include "platform/Services/AnalyticsService.h"

#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonTypes.h"

namespace engine {

void AnalyticsService::Settings::FromJson(const JsonReader& reader) {
    reader.Read("dependencyCheck", dependencyCheck);
    std::string status;
    // The name is parsed through a local text; an unknown one throws with the key's path and
    // leaves dependencyStatus as it was.
    if (reader.Read("dependencyStatus", status) && !TryParseDependencyStatus(status, dependencyStatus))
        throw JsonError::At(reader.KeyPath("dependencyStatus"), "unknown dependency status '" + status + "'");
    reader.Read("instanceId", instanceId);
    reader.Read("instanceIdValue", instanceIdValue);
    reader.Read("instanceIdFailure", instanceIdFailure);
}

AnalyticsService::AnalyticsService() : AnalyticsService(Settings{}) {}

AnalyticsService::AnalyticsService(Settings settings)
    : OutsideService("analytics"), _settings(std::move(settings)) {}

AnalyticsService::~AnalyticsService() {
    // Called here because this class's members still exist; by the time the base destructor runs
    // they are gone, and an answer's callback may still call back into the service.
    JoinAnswers();
}

void AnalyticsService::Configure(Settings settings) {
    std::lock_guard lock(_stateMutex);
    // Requests already made keep the values they copied; later ones use these.
    _settings = std::move(settings);
}

AnalyticsService::Settings AnalyticsService::settings() const {
    std::lock_guard lock(_stateMutex);
    return _settings;
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    Record("SetAnalyticsCollectionEnabled", enabled ? "true" : "false");
    std::lock_guard lock(_stateMutex);
    // Empty until the first call, so "never set" reads apart from "set to false".
    _collectionEnabled = enabled;
}

void AnalyticsService::SetUserId(const std::string& userId) {
    Record("SetUserId", userId);
    std::lock_guard lock(_stateMutex);
    _userId = userId;
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& property) {
    Record("SetUserProperty", name + "=" + property);
    std::lock_guard lock(_stateMutex);
    // Appended, not replaced: setting one name twice keeps both pairs in order.
    _userProperties.emplace_back(name, property);
}

void AnalyticsService::LogEvent(const std::string& name) {
    LogEvent(name, {});
}

// A text "a" of "x" and a long "n" of 3 on the event "open" are recorded as open {"a":"x","n":3};
// no parameters give open {}.
void AnalyticsService::LogEvent(const std::string& name, std::span<const AnalyticsParameter> parameters) {
    std::string detail = name + " {";
    for (size_t i = 0; i < parameters.size(); ++i) {
        const Json key(parameters[i].name);
        detail += (i == 0 ? "" : ",") + key.dump(-1, ' ', false, Json::error_handler_t::replace) + ":" +
                  parameters[i].ValueJson();
    }
    Record("LogEvent", detail + "}");
    std::lock_guard lock(_stateMutex);
    // The span is copied into the event's own vector, so the caller may reuse its parameters
    // afterwards.
    _events.push_back({name, {parameters.begin(), parameters.end()}});
}

void AnalyticsService::GetAnalyticsInstanceIdAsync(InstanceIdCallback onAnswer) {
    Record("GetAnalyticsInstanceIdAsync");
    // The copy releases the mutex before Respond: an answer given inside the call may run a
    // callback that reads this service, which would deadlock on a held mutex.
    const Settings current = settings();
    Respond(current.instanceId, [onAnswer = std::move(onAnswer), id = current.instanceIdValue,
                                 failure = current.instanceIdFailure](bool succeeds) {
        if (!onAnswer) return;
        if (succeeds)
            onAnswer(id, {});
        else
            onAnswer(std::nullopt, failure);
    });
}

void AnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) {
    Record("CheckAndFixDependenciesAsync");
    const Settings current = settings();
    // A check that does not succeed cannot tell what is missing.
    Respond(current.dependencyCheck,
            [onChecked = std::move(onChecked), status = current.dependencyStatus](bool succeeds) {
                if (onChecked) onChecked(succeeds ? status : DependencyStatus::UnavailableOther);
            });
}

std::vector<AnalyticsService::LoggedEvent> AnalyticsService::events() const {
    std::lock_guard lock(_stateMutex);
    return _events;
}

std::optional<bool> AnalyticsService::collectionEnabled() const {
    std::lock_guard lock(_stateMutex);
    return _collectionEnabled;
}

std::string AnalyticsService::userId() const {
    std::lock_guard lock(_stateMutex);
    return _userId;
}

std::vector<std::pair<std::string, std::string>> AnalyticsService::userProperties() const {
    std::lock_guard lock(_stateMutex);
    return _userProperties;
}

}  // namespace engine
