/*
 * Moves configuration values through three stages: the settings hold what the service has, a
 * successful fetch copies that to the fetched set, and activation copies the fetched set to the
 * active one, which Keys and GetStringValue read. Requests copy their answer under the state mutex
 * and release it before responding, because an immediate answer locks it again on the same thread.
 */
#include "platform/Services/RemoteConfigService.h"

#include <memory>

namespace engine {

void RemoteConfigService::Settings::FromJson(const JsonReader& reader) {
    reader.Read("setSettings", setSettings);
    reader.Read("fetch", fetch);
    reader.Read("activate", activate);
    reader.Read("values", values);
    reader.Read("unreadableKey", unreadableKey);
}

RemoteConfigService::RemoteConfigService() : RemoteConfigService(Settings{}) {}

// The name passed to the base labels each line of the record file and gives that file its name.
RemoteConfigService::RemoteConfigService(Settings settings)
    : OutsideService("remote-config"), _settings(std::move(settings)) {}

RemoteConfigService::~RemoteConfigService() {
    // The answers capture this and use the state mutex and maps, which are destroyed before the
    // base destructor runs, so waiting there would be too late.
    JoinAnswers();
}

void RemoteConfigService::Configure(Settings settings) {
    std::lock_guard lock(_stateMutex);
    _settings = std::move(settings);
}

std::future<void> RemoteConfigService::SetConfigSettingsAsync(ConfigSettings settings) {
    Record("SetConfigSettingsAsync", "fetchTimeout=" + std::to_string(settings.FetchTimeoutInMilliseconds) +
                                         "ms minimumFetchInterval=" +
                                         std::to_string(settings.MinimumFetchIntervalInMilliseconds) + "ms");
    ServiceAnswer answer;
    {
        std::lock_guard lock(_stateMutex);
        // Takes effect at once, whatever the answer; a fetch already under way keeps the time-out
        // it read.
        _configSettings = settings;
        answer = _settings.setSettings;
    }
    return RespondLater<void>(answer, [](bool) {});
}

std::future<void> RemoteConfigService::FetchAsync() {
    Record("FetchAsync");
    ServiceAnswer answer;
    {
        std::lock_guard lock(_stateMutex);
        answer = _settings.fetch;
        _lastFetchStatus = LastFetchStatus::Pending;
        // With the default 60000 ms the time-out is 60.0 s: an answer due after 90 s becomes a
        // failure at 60 s, while one due at exactly 60 s still counts.
        const double timeout = static_cast<double>(_configSettings.FetchTimeoutInMilliseconds) / 1000.0;
        // No answer within the fetch time-out: the fetch fails when the time-out passes.
        const bool late = answer.completion == ServiceCompletion::Never ||
                          (answer.completion == ServiceCompletion::Delayed && answer.delaySeconds > timeout);
        if (late) answer = {ServiceCompletion::Delayed, false, timeout};
    }
    return RespondLater<void>(answer, [this](bool succeeds) {
        std::lock_guard lock(_stateMutex);
        _lastFetchStatus = succeeds ? LastFetchStatus::Success : LastFetchStatus::Failure;
        // A failure still completes the future normally, so callers learn of it from
        // lastFetchStatus. Values from an earlier successful fetch stay ready to activate.
        if (!succeeds) return;
        // Read when the answer comes, so a Configure during the wait decides what is fetched.
        _fetched = _settings.values;
        // Makes Keys list the unreadable key after activation even when the values lack it.
        if (!_settings.unreadableKey.empty()) _fetched.try_emplace(_settings.unreadableKey);
        _hasFetched = true;
    });
}

RemoteConfigService::LastFetchStatus RemoteConfigService::lastFetchStatus() const {
    std::lock_guard lock(_stateMutex);
    return _lastFetchStatus;
}

std::future<bool> RemoteConfigService::ActivateAsync() {
    Record("ActivateAsync");
    ServiceAnswer answer;
    {
        std::lock_guard lock(_stateMutex);
        answer = _settings.activate;
    }
    return RespondLater<bool>(answer, [this](bool succeeds) {
        std::lock_guard lock(_stateMutex);
        if (!succeeds || !_hasFetched) return false;
        // Activating the same fetched values twice gives true, then false, provided they differed
        // from the active ones at first.
        const bool activated = _active != _fetched;
        _active = _fetched;
        return activated;
    });
}

std::vector<std::string> RemoteConfigService::Keys() {
    Record("Keys");
    std::lock_guard lock(_stateMutex);
    std::vector<std::string> keys;
    keys.reserve(_active.size());
    for (const auto& [key, value] : _active)
        keys.push_back(key);
    return keys;
}

std::string RemoteConfigService::GetStringValue(const std::string& key) {
    // Logged as "GetValue", the name to pass to Details, and logged even when the read then
    // throws.
    Record("GetValue", key);
    std::lock_guard lock(_stateMutex);
    if (!_settings.unreadableKey.empty() && key == _settings.unreadableKey)
        throw ValueException("the value of '" + key + "' cannot be read as text");
    const auto found = _active.find(key);
    return found == _active.end() ? std::string() : found->second;
}

RemoteConfigService::ConfigSettings RemoteConfigService::configSettings() const {
    std::lock_guard lock(_stateMutex);
    return _configSettings;
}

}  // namespace engine
