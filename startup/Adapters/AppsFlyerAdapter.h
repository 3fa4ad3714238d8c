#pragma once

#include <functional>
#include <string>

#include "platform/Core/GameObject.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Services/AttributionService.h"
#include "platform/Util/ConcurrentQueue.h"
#include "services_sdk/Core/AnalyticsAdapter.h"

namespace Startup {

// The analytics adapter of the outside attribution SDK, registered as "AppsFlyer": it starts the SDK, hands
// it the user's ids, forwards the events routed to it, records ad revenue from the SDK's ad-revenue hook and
// logs the start of each session. Calls made before it is ready wait in order and run once it is.
class AppsFlyerAdapter final : public QTX::AnalyticsAdapter {
public:
    static constexpr const char* VERSION = "6.12.22";

    bool isDebug = false;
    // The other mobile platform's app id and key; not used on Android.
    std::string iOSAppId;
    std::string iOSDevKey;
    // The attribution service's developer key.
    std::string androidDevKey;
    bool autoStartAndLogSession = true;

    // Registers the adapter with the SDK, at load time.
    static void AutoStart();

    void Init(std::function<void(bool)> onComplete) override;
    std::string GetServiceKey() override { return androidDevKey; }
    ConfigStatus configStatus() override;
    // Only the events listed for it, or restricted to it.
    bool SendEventByDefault() override { return false; }
    void LogEvent(const std::string& eventNameToSend, const QTX::QTXDictionary& parameters) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& userId);

    // Every value as its text ("0.25" whatever the device's culture; "True" and "False" for bools), a missing
    // value as the empty text.
    static engine::AttributionService::TextMap CreateParameterList(const QTX::QTXDictionary& parameters);

    void SetMapUserId();
    void StartSDK();
    void ProcessDelayedActions();
    void RecordAdRevenue(const std::string& adNetwork, const std::string& adapterID, double revenue);
    engine::GameObject* CreateAppsFlyerGO();

    void FromJson(const engine::JsonReader& reader);

private:
    // Runs the call now when ready, else queues it.
    void CallWhenReady(std::function<void()> call);

    engine::ConcurrentQueue<std::function<void()>> delayedActions;
};

}  // namespace Startup
