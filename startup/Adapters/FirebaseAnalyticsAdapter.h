#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Services/AnalyticsParameter.h"
#include "platform/Services/DependencyStatus.h"
#include "platform/Util/ConcurrentQueue.h"
#include "services_sdk/Core/AnalyticsAdapter.h"

namespace Startup {

// The analytics adapter of the outside analytics SDK, registered as "FirebaseAnalytics": it converts the
// pipeline's events into the SDK's typed parameters, passes the user id and properties on and reports the
// SDK's instance id back as the user's pseudo id. Until the platform's dependency check has answered,
// calls wait in order; they run once it reports available and are dropped when it does not.
class FirebaseAnalyticsAdapter final : public QTX::AnalyticsAdapter {
public:
    static constexpr const char* VERSION = "9.1.0";

    bool enableAnalyticsCollection = true;

    // Registers the adapter and its replay of waiting calls, at load time.
    static void AutoStart();

    void Init(std::function<void(bool)> onComplete) override;
    std::string GetServiceKey() override { return {}; }
    ConfigStatus configStatus() override { return ConfigStatus::Ok; }
    // Every event but those it never sends.
    bool SendEventByDefault() override { return true; }
    void LogEvent(const std::string& eventNameToSend, const QTX::QTXDictionary& parameters) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& userId);

    // The platform's dependency check returned available.
    static bool IsFirebaseReady();
    // Asks the SDK for its instance id; appId hears it on the main thread ("" when the request failed).
    void GetAnalyticsInstanceID(std::function<void(std::string)> appId);

    // The entries as the SDK's parameters, in order, in the one array kept for this count: valid until the
    // next event of the same count is converted, and allocating nothing once that array has grown to size.
    static std::span<const engine::AnalyticsParameter> CreateParameterList(
        const std::string& eventName, const QTX::QTXDictionary& dictParams);
    static std::vector<engine::AnalyticsParameter>& GetTempParameterArray(size_t size);
    void InternalLogEvent(const std::string& eventNameToSend, const QTX::QTXDictionary& parameters);
    // Replays the waiting calls in order once the check reports available; drops them otherwise.
    static void ProcessDelayedActions(engine::DependencyStatus status);

    void FromJson(const engine::JsonReader& reader);

    // No waiting calls and no cached arrays (a fresh process, in tests).
    static void ResetStatics();

private:
    // Runs the call now when the platform is available, queues it while the check runs, and drops it once
    // the check has failed.
    void CallWhenReady(std::function<void(FirebaseAnalyticsAdapter&)> call);

    static inline engine::ConcurrentQueue<std::function<void()>> delayedActions;
    static inline std::unordered_map<size_t, std::vector<engine::AnalyticsParameter>> tempArrayCache =
        std::unordered_map<size_t, std::vector<engine::AnalyticsParameter>>(25);
};

}  // namespace Startup
