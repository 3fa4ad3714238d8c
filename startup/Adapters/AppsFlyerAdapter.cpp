/*
 * Connects the SDK's analytics pipeline to the attribution service. Init creates the scene object
 * that receives callbacks, initialises the service, subscribes to ad revenue and user id changes,
 * reports ready, then sends the ids, starts the session and replays waiting calls. Events,
 * properties and the user id pass through CallWhenReady, which either runs them or puts them in
 * delayedActions. Ad revenue, the collected id map and the session event go straight to the
 * service, so they depend on the order of steps in Init.
 */
#include "startup/Adapters/AppsFlyerAdapter.h"

#include <exception>
#include <utility>

#include "platform/Core/SceneManager.h"
#include "platform/Events/Delegate.h"
#include "platform/Services/OutsideServices.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"
#include "startup/Adapters/AdapterFields.h"
#include "startup/Adapters/AppsFlyerCallback.h"

namespace Startup {

namespace {

using Conversion = engine::AttributionService::Conversion;

// Subscriptions of static lists: they hold the adapter weakly, keyed by it so that one replaces another.
engine::Delegate<std::string, std::string, double> AdRevenueListener(AppsFlyerAdapter& adapter) {
    // The adapter must be owned by a shared_ptr when this runs, otherwise weak_from_this is empty
    // and the listener does nothing. The weak pointer is to a base type, hence the cast back.
    return engine::Delegate<std::string, std::string, double>::Owned(
        &adapter,
        [self = adapter.weak_from_this()](const std::string& network, const std::string& id, double revenue) {
            if (const auto alive = std::static_pointer_cast<AppsFlyerAdapter>(self.lock()))
                alive->RecordAdRevenue(network, id, revenue);
        });
}

engine::Delegate<std::string> UserIdListener(AppsFlyerAdapter& adapter) {
    return engine::Delegate<std::string>::Owned(
        &adapter, [self = adapter.weak_from_this()](const std::string& id) {
            if (const auto alive = std::static_pointer_cast<AppsFlyerAdapter>(self.lock()))
                alive->SetUserId(id);
        });
}

// The SDK's callbacks may come from its own threads; the receiver hears them on the main thread, while it
// lives.
engine::AttributionService::ConversionListener ForwardTo(AppsFlyerCallback* receiver) {
    // The receiver is held through an engine reference rather than a raw pointer, because the
    // scene object can be destroyed between the SDK's call and the main-thread step. Kind and text
    // are copied for the same delay.
    return [receiver = engine::Ref<AppsFlyerCallback>(receiver)](Conversion kind, const std::string& text) {
        QTX::QTXUtils::DoOnMainThread(engine::Delegate<>::Lambda([receiver, kind, text] {
            if (!receiver) return;
            switch (kind) {
                case Conversion::DataReceived:
                    receiver->onConversionDataSuccess(text);
                    break;
                case Conversion::DataFailed:
                    receiver->onConversionDataFail(text);
                    break;
                case Conversion::AppOpenAttribution:
                    receiver->onAppOpenAttribution(text);
                    break;
                case Conversion::AppOpenAttributionFailed:
                    receiver->onAppOpenAttributionFailure(text);
                    break;
            }
        }));
    };
}

}  // namespace

void AppsFlyerAdapter::AutoStart() {
    QTX::Adapter2::Register(QTX::KelQTX::AdapterID::AppsFlyer, VERSION);
}

void AppsFlyerAdapter::FromJson(const engine::JsonReader& reader) {
    AdapterFields::Read(reader, *this);
    reader.Read("isDebug", isDebug);
    reader.Read("iOSAppId", iOSAppId);
    reader.Read("iOSDevKey", iOSDevKey);
    reader.Read("androidDevKey", androidDevKey);
    reader.Read("autoStartAndLogSession", autoStartAndLogSession);
}

QTX::QTXInternal::ConfigStatus AppsFlyerAdapter::configStatus() {
    // The key is checked first: an empty Android key gives Invalid whatever the other settings
    // are. With a key present, switching off the automatic start gives only a Warning.
    if (androidDevKey.empty()) return ConfigStatus::Invalid;
    return autoStartAndLogSession ? ConfigStatus::Ok : ConfigStatus::Warning;
}

void AppsFlyerAdapter::Init(std::function<void(bool)> onComplete) {
    const std::string devKey = GetServiceKey();
    const auto sdk = engine::OutsideServices::Attribution();
    engine::GameObject* sdkObject = CreateAppsFlyerGO();
    // The scene object has to exist by now, because the listener passed here is bound to its
    // AppsFlyerCallback component.
    sdk->InitSDK(devKey, ForwardTo(sdkObject->GetComponent<AppsFlyerCallback>()));
    sdk->SetIsDebug(isDebug);
    auto& adRevenue = QTX::QTXInternal::_onAdImpression();
    // Removing before adding leaves one subscription when Init runs again; a second one would
    // record the same revenue twice.
    adRevenue -= AdRevenueListener(*this);
    adRevenue += AdRevenueListener(*this);
    QTX::KelQTX::SetCallback_OnUserIdUpdated(UserIdListener(*this));
    QTX::KelQTX::User().SetAppsFlyerId(sdk->GetAppsFlyerId());
    if (onComplete) onComplete(true);
    // SetMapUserId sends the user id through CallWhenReady. If onComplete has made the adapter
    // ready it goes out here, before the start; otherwise it joins the queue that is emptied at
    // the end of Init.
    SetMapUserId();
    StartSDK();
    ProcessDelayedActions();
}

engine::GameObject* AppsFlyerAdapter::CreateAppsFlyerGO() {
    engine::GameObject* sdkObject = engine::GameObject::Create("AppsFlyerGO");
    // The object has to outlast scene changes, since ForwardTo drops callbacks once the receiver
    // is gone.
    engine::DontDestroyOnLoad(sdkObject);
    sdkObject->AddComponent<AppsFlyerCallback>();
    return sdkObject;
}

void AppsFlyerAdapter::SetMapUserId() {
    SetUserId(QTX::KelQTX::User().UserId());
    engine::AttributionService::TextMap ids;
    for (const auto& [key, value] : QTX::KelQTX::User().CollectAllUserIds())
        ids.emplace_back(key, value.ToString());
    // The whole map goes in one direct call, not through the queue, so InitSDK must have run
    // before.
    engine::OutsideServices::Attribution()->SetAdditionalData(ids);
}

void AppsFlyerAdapter::StartSDK() {
    // With the setting off, neither the service's start nor the session event happens here, but
    // Init still replays the waiting calls.
    if (!autoStartAndLogSession) return;
    const auto sdk = engine::OutsideServices::Attribution();
    sdk->StartSDK();
    // Sent directly, so the session event goes out ahead of the events still waiting in the queue.
    sdk->SendEvent("af_open_session", {{"af_count", "1"}});
}

void AppsFlyerAdapter::ProcessDelayedActions() {
    for (const auto& action : delayedActions.TakeAll()) {
        // Each action has its own try block, so one that throws is logged and the ones after it
        // still run.
        try {
            action();
        } catch (const std::exception& exception) {
            QTX::QTXDebug::LogWarning(std::string("[AppsFlyer] Error: ") + exception.what());
        }
    }
}

void AppsFlyerAdapter::CallWhenReady(std::function<void()> call) {
    if (IsReady()) {
        call();
        return;
    }
    delayedActions.Enqueue(std::move(call));
}

void AppsFlyerAdapter::LogEvent(const std::string& eventNameToSend, const QTX::QTXDictionary& parameters) {
    // The parameters become text now, not at replay, so a waiting event keeps the values it had
    // when it was logged.
    CallWhenReady([eventNameToSend, values = CreateParameterList(parameters)] {
        engine::OutsideServices::Attribution()->SendEvent(eventNameToSend, values);
    });
}

void AppsFlyerAdapter::SetUserProperty(const std::string& key, const std::string& value) {
    CallWhenReady([key, value] {
        engine::OutsideServices::Attribution()->SetAdditionalData({{key, value}});
    });
}

void AppsFlyerAdapter::SetUserId(const std::string& userId) {
    // An empty id is ignored, so it does not clear an id set earlier.
    if (userId.empty()) return;
    CallWhenReady([userId] { engine::OutsideServices::Attribution()->SetCustomerUserId(userId); });
}

engine::AttributionService::TextMap AppsFlyerAdapter::CreateParameterList(
    const QTX::QTXDictionary& parameters) {
    engine::AttributionService::TextMap values;
    values.reserve(parameters.size());
    for (const auto& [key, value] : parameters)
        values.emplace_back(key, value.ToString());
    return values;
}

void AppsFlyerAdapter::RecordAdRevenue(const std::string& adNetwork, const std::string& adapterID,
                                       double revenue) {
    // Does not wait for readiness: Init subscribes the listener that leads here only after
    // InitSDK.
    const auto sdk = engine::OutsideServices::Attribution();
    engine::AttributionService::AdRevenue record;
    record.monetizationNetwork = adNetwork;
    // The match is exact: "Max" gives 3, while any other text, such as "max" or an empty one,
    // gives 2.
    record.mediationNetwork = adapterID == "Max" ? 3 : 2;
    // The amount is passed on unconverted, so callers must supply dollars: 0.012 is recorded as
    // 0.012 USD.
    record.currency = "USD";
    record.revenue = revenue;
    record.additionalParameters = {{"appsflyerid", sdk->GetAppsFlyerId()},
                                   {"kel_device_id", QTX::KelQTX::User().KelDeviceId()}};
    sdk->LogAdRevenue(record);
}

}  // namespace Startup
