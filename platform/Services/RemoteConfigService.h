#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Services/OutsideService.h"
#include "platform/Services/ServiceAnswer.h"

namespace engine {

// The stand-in of the outside remote-configuration service: fetch settings, fetch, the last fetch's status,
// activation, the keys and each value as text. Settings, fetch and activation complete asynchronously (their
// futures become ready as the settings' answers say); every call may come from any thread and is recorded
// in order. A fetch that has not answered within its fetch time-out fails, as the real service's would.
class RemoteConfigService final : public OutsideService {
public:
    // Both in milliseconds.
    struct ConfigSettings {
        int64_t FetchTimeoutInMilliseconds = 60000;
        int64_t MinimumFetchIntervalInMilliseconds = 43200000;
    };

    enum class LastFetchStatus { Pending, Success, Failure };

    // Reading the value of the settings' unreadable key throws it.
    class ValueException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct Settings {
        ServiceAnswer setSettings;
        ServiceAnswer fetch;
        ServiceAnswer activate;
        // What the service holds; a fetch takes them, activation makes them current.
        std::map<std::string, std::string> values;
        // A key the service holds whose value cannot be read; none when empty.
        std::string unreadableKey;

        void FromJson(const JsonReader& reader);
    };

    RemoteConfigService();
    explicit RemoteConfigService(Settings settings);
    ~RemoteConfigService() override;

    void Configure(Settings settings);

    std::future<void> SetConfigSettingsAsync(ConfigSettings settings);
    std::future<void> FetchAsync();
    LastFetchStatus lastFetchStatus() const;
    // True when fetched values became current.
    std::future<bool> ActivateAsync();
    // The current keys, in order.
    std::vector<std::string> Keys();
    // The current value of key as text ("" for a key it does not hold); throws ValueException for the
    // unreadable key.
    std::string GetStringValue(const std::string& key);

    ConfigSettings configSettings() const;

private:
    // A future of what settle gives when the answer comes; settle runs where the answer says.
    template <typename T, typename Settle>
    std::future<T> RespondLater(const ServiceAnswer& answer, Settle settle) {
        auto done = std::make_shared<std::promise<T>>();
        auto future = done->get_future();
        Respond(answer, [done, settle = std::move(settle)](bool succeeds) {
            if constexpr (std::is_void_v<T>) {
                settle(succeeds);
                done->set_value();
            } else {
                done->set_value(settle(succeeds));
            }
        });
        return future;
    }

    mutable std::mutex _stateMutex;
    Settings _settings;
    ConfigSettings _configSettings;
    LastFetchStatus _lastFetchStatus = LastFetchStatus::Pending;
    std::map<std::string, std::string> _fetched;
    std::map<std::string, std::string> _active;
    bool _hasFetched = false;
};

}  // namespace engine
