#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "platform/Serialization/JsonReader.h"
#include "platform/Services/RemoteConfigService.h"
#include "services_sdk/Core/RemoteConfigAdapter.h"

namespace Startup {

// The remote-configuration adapter of the outside remote-configuration service, registered as
// "FirebaseRemoteConfig": a fetch sets the service's fetch settings, fetches, activates and hands every key
// with its value as text back to the SDK. The service is called from a worker thread; the SDK hears the
// result on the main thread.
class FirebaseRemoteConfigAdapter final : public QTX::RemoteConfigAdapter {
public:
    static constexpr const char* VERSION = "9.1.0";

    // Development mode: fetch interval of 10 ms.
    bool devMode = false;
    int64_t minimumFetchIntervalInSeconds = 43200;
    // The service's default instance, taken at initialisation.
    std::shared_ptr<engine::RemoteConfigService> frbRemoteConfig;

    // Waits for a fetch under way.
    ~FirebaseRemoteConfigAdapter() override;

    // Registers the adapter with the SDK, at load time.
    static void AutoStart();

    // Ready exactly when the platform's dependency check returned available.
    void Init(std::function<void(bool)> onComplete) override;
    std::string GetServiceKey() override { return {}; }
    ConfigStatus configStatus() override;
    // onComplete runs once, on the main thread: (true, every key's text) or (false, nothing).
    void FetchConfig(bool isFirstTime, std::function<void(bool, FetchResult)> onComplete) override;

    // What a fetch hands the service: the module's time-out for a first or a later fetch, cut to whole
    // seconds, and the minimum fetch interval, both in milliseconds.
    engine::RemoteConfigService::ConfigSettings FetchSettings(bool isFirstTime) const;
    // Waits until the fetch under way has handed its result to the main thread.
    void JoinFetchWork();

    void FromJson(const engine::JsonReader& reader);

private:
    std::thread _fetchWork;
};

}  // namespace Startup
