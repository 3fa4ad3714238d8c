/*
 * Fetches remote configuration on a worker thread and hands the values to the main thread.
 * FetchConfig gathers the settings, the service and the callback into one shared closure, waits
 * for any earlier worker, then starts a new one. RunFetchWork fills the closure, and a main-thread
 * step reads it and calls onComplete. The worker uses the closure and the service but not the
 * adapter itself.
 */
#include "startup/Adapters/FirebaseRemoteConfigAdapter.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "platform/App/Application.h"
#include "platform/Async/BackgroundWork.h"
#include "platform/Services/OutsideServices.h"
#include "platform/Util/Format.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"
#include "startup/Adapters/AdapterFields.h"
#include "startup/Adapters/FirebaseHook.h"

namespace Startup {

namespace {

constexpr int64_t kDevelopmentFetchIntervalMilliseconds = 10;

// One fetch: the worker fills the result and the flag before it hands them to the main thread, which only
// reads them there.
struct FetchClosure {
    engine::RemoteConfigService::ConfigSettings settings;
    std::optional<QTX::RemoteConfigAdapter::FetchResult> result;
    bool success = false;
    std::function<void(bool, QTX::RemoteConfigAdapter::FetchResult)> onComplete;
};

void RunFetchWork(engine::RemoteConfigService& service, FetchClosure& fetch) {
    try {
        // Each get waits for its step to finish before the next begins. The settings must be in
        // place before the fetch, and the fetched values become readable only after activation.
        service.SetConfigSettingsAsync(fetch.settings).get();
        service.FetchAsync().get();
        if (service.lastFetchStatus() != engine::RemoteConfigService::LastFetchStatus::Success) {
            QTX::QTXDebug::LogWarning("[Firebase Remote Config] Fetch is canceled or failed");
            // Leaves the closure as it started, with no result and success false, so the callback
            // still hears a failure.
            return;
        }
        service.ActivateAsync().get();
        QTX::RemoteConfigAdapter::FetchResult values;
        for (const auto& key : service.Keys())
            values[key] = service.GetStringValue(key);
        fetch.result = std::move(values);
        fetch.success = true;
    } catch (const std::exception& exception) {
        // A partly read map is never handed on.
        QTX::QTXDebug::LogWarning(engine::Format::String("[Firebase Remote Config] FetchConfig error: {0}",
                                                         std::string(exception.what())));
        fetch.result.reset();
        fetch.success = false;
    }
}

}  // namespace

FirebaseRemoteConfigAdapter::~FirebaseRemoteConfigAdapter() {
    // Destroying a std::thread that is still joinable ends the program, so the worker is joined
    // first.
    JoinFetchWork();
}

void FirebaseRemoteConfigAdapter::AutoStart() {
    QTX::Adapter2::Register(QTX::KelQTX::AdapterID::FirebaseRemoteConfig, VERSION);
}

void FirebaseRemoteConfigAdapter::FromJson(const engine::JsonReader& reader) {
    AdapterFields::Read(reader, *this);
    reader.Read("devMode", devMode);
    reader.Read("minimumFetchIntervalInSeconds", minimumFetchIntervalInSeconds);
}

void FirebaseRemoteConfigAdapter::Init(std::function<void(bool)> onComplete) {
    frbRemoteConfig = engine::OutsideServices::RemoteConfig();
    if (onComplete) onComplete(FirebaseHook::IsAvailable());
}

QTX::QTXInternal::ConfigStatus FirebaseRemoteConfigAdapter::configStatus() {
    // Development mode is tested first, so it gives Warning even with a short interval. Otherwise
    // 60 seconds is Invalid, 61 is Ok, and so is the default of 43200.
    if (devMode) return ConfigStatus::Warning;
    return minimumFetchIntervalInSeconds <= 60 ? ConfigStatus::Invalid : ConfigStatus::Ok;
}

engine::RemoteConfigService::ConfigSettings FirebaseRemoteConfigAdapter::FetchSettings(
    bool isFirstTime) const {
    const auto module = moduleConfig();
    const float timeout = isFirstTime ? module.firstFetchTimeOutInSeconds : module.defaultTimeOutInSeconds;
    engine::RemoteConfigService::ConfigSettings settings;
    // The cast comes before the multiplication, so fractions are lost: 2.5 seconds becomes 2000 ms
    // and 0.9 becomes 0.
    settings.FetchTimeoutInMilliseconds = static_cast<int64_t>(timeout) * 1000;
    // Development mode or the editor overrides the configured interval; otherwise the default of
    // 43200 seconds becomes 43200000 ms.
    settings.MinimumFetchIntervalInMilliseconds = devMode || engine::Application::isEditor()
                                                      ? kDevelopmentFetchIntervalMilliseconds
                                                      : minimumFetchIntervalInSeconds * 1000;
    return settings;
}

void FirebaseRemoteConfigAdapter::FetchConfig(bool isFirstTime,
                                              std::function<void(bool, FetchResult)> onComplete) {
    auto fetch = std::make_shared<FetchClosure>();
    // Settings are worked out on the calling thread, so the worker does not read the adapter's
    // fields.
    fetch->settings = FetchSettings(isFirstTime);
    fetch->onComplete = std::move(onComplete);
    // Init takes the default instance; a fetch asked for before it uses that instance too.
    const auto service = frbRemoteConfig ? frbRemoteConfig : engine::OutsideServices::RemoteConfig();
    // Assigning to a joinable std::thread would end the program. The join also keeps fetches one
    // at a time, at the cost of blocking the caller until the earlier worker finishes.
    JoinFetchWork();
    _fetchWork = std::thread([service, fetch, work = engine::BackgroundWork::Begin()]() mutable {
        RunFetchWork(*service, *fetch);
        engine::BackgroundWork::Between([&fetch] {
            QTX::QTXUtils::DoOnMainThread(engine::Delegate<>::Lambda([fetch] {
                // Without a result the callback gets false and an empty map.
                if (fetch->onComplete)
                    fetch->onComplete(fetch->success, fetch->result.value_or(FetchResult{}));
            }));
        });
        work.Release();
    });
}

void FirebaseRemoteConfigAdapter::JoinFetchWork() {
    // The thread is not joinable before the first fetch or after an earlier join, and joining it
    // then would throw.
    if (_fetchWork.joinable()) _fetchWork.join();
}

}  // namespace Startup
