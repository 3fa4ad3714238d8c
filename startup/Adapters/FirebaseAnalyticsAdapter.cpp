/*
 * Passes events, user properties and the user id to the analytics service once the platform's
 * dependency check allows it. CallWhenReady runs a call, queues it or drops it according to
 * FirebaseHook's state, and ProcessDelayedActions, registered with that hook in AutoStart, later
 * replays or clears the queue. The queue and the parameter arrays are static, so they are shared
 * between adapter instances and can outlive them. Events with parameters are converted into a
 * reused array just before they are sent.
 */
#include "startup/Adapters/FirebaseAnalyticsAdapter.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/Services/OutsideServices.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"
#include "startup/Adapters/AdapterFields.h"
#include "startup/Adapters/FirebaseHook.h"

namespace Startup {

void FirebaseAnalyticsAdapter::AutoStart() {
    QTX::Adapter2::Register(QTX::KelQTX::AdapterID::FirebaseAnalytics, VERSION);
    // The listener is a static function because no adapter instance is needed to register it; the
    // waiting calls find their own adapter through weak pointers.
    FirebaseHook::OnCheckDependenciesComplete(&FirebaseAnalyticsAdapter::ProcessDelayedActions);
}

void FirebaseAnalyticsAdapter::FromJson(const engine::JsonReader& reader) {
    AdapterFields::Read(reader, *this);
    reader.Read("enableAnalyticsCollection", enableAnalyticsCollection);
}

bool FirebaseAnalyticsAdapter::IsFirebaseReady() {
    return FirebaseHook::IsAvailable();
}

void FirebaseAnalyticsAdapter::Init(std::function<void(bool)> onComplete) {
    // Collection is switched on or off before the user id is sent, and without waiting for the
    // dependency check.
    engine::OutsideServices::Analytics()->SetAnalyticsCollectionEnabled(enableAnalyticsCollection);
    // Held weakly by the SDK's static list, keyed by the adapter.
    QTX::KelQTX::SetCallback_OnUserIdUpdated(
        engine::Delegate<std::string>::Owned(this, [self = weak_from_this()](const std::string& id) {
            if (const auto alive = std::static_pointer_cast<FirebaseAnalyticsAdapter>(self.lock()))
                alive->SetUserId(id);
        }));
    GetAnalyticsInstanceID([](std::string id) { QTX::KelQTX::User().SetPseudoId(id); });
    SetUserId(QTX::KelQTX::User().UserId());
    if (onComplete) onComplete(IsFirebaseReady());
}

void FirebaseAnalyticsAdapter::GetAnalyticsInstanceID(std::function<void(std::string)> appId) {
    engine::OutsideServices::Analytics()->GetAnalyticsInstanceIdAsync(
        [appId = std::move(appId)](std::optional<std::string> id, std::string failure) {
            // The answer is moved to the main thread before appId runs, so callers such as Init
            // can update the user profile there. A missing id is logged and still reported, as an
            // empty text.
            QTX::QTXUtils::DoOnMainThread(engine::Delegate<>::Lambda([appId, id, failure] {
                if (!id)
                    QTX::QTXDebug::LogWarning(
                        "[FirebaseAnalytics] Get Firebase analytics instanceId exception: " + failure);
                if (appId) appId(id.value_or(""));
            }));
        });
}

void FirebaseAnalyticsAdapter::CallWhenReady(std::function<void(FirebaseAnalyticsAdapter&)> call) {
    // The order of tests decides the outcome: available runs the call, checked but unavailable
    // drops it, and not yet checked queues it.
    if (IsFirebaseReady()) {
        call(*this);
        return;
    }
    // The check has failed: these calls would never run.
    if (FirebaseHook::hasChecked) return;
    // The static queue can outlive this adapter, so the entry holds it weakly and does nothing
    // once it is gone.
    delayedActions.Enqueue([self = weak_from_this(), call = std::move(call)] {
        if (const auto alive = std::static_pointer_cast<FirebaseAnalyticsAdapter>(self.lock())) call(*alive);
    });
}

void FirebaseAnalyticsAdapter::LogEvent(const std::string& eventNameToSend,
                                        const QTX::QTXDictionary& parameters) {
    // Name and parameters are copied because the call may run long after the caller's references
    // have ended.
    CallWhenReady([eventNameToSend, parameters](FirebaseAnalyticsAdapter& adapter) {
        adapter.InternalLogEvent(eventNameToSend, parameters);
    });
}

void FirebaseAnalyticsAdapter::SetUserProperty(const std::string& key, const std::string& value) {
    CallWhenReady([key, value](FirebaseAnalyticsAdapter&) {
        engine::OutsideServices::Analytics()->SetUserProperty(key, value);
    });
}

void FirebaseAnalyticsAdapter::SetUserId(const std::string& userId) {
    // An empty id is skipped and leaves the earlier one in place.
    if (userId.empty()) return;
    CallWhenReady(
        [userId](FirebaseAnalyticsAdapter&) { engine::OutsideServices::Analytics()->SetUserId(userId); });
}

void FirebaseAnalyticsAdapter::ProcessDelayedActions(engine::DependencyStatus status) {
    if (status != engine::DependencyStatus::Available) {
        // Clear returns how many calls it removed, so the warning appears only when something was
        // waiting.
        if (const size_t dropped = delayedActions.Clear())
            QTX::QTXDebug::LogWarning("[FirebaseAnalytics] Analytics is not available: " +
                                      std::to_string(dropped) + " waiting calls dropped");
        return;
    }
    for (const auto& action : delayedActions.TakeAll()) {
        // A throwing call is logged and does not stop the replay of the rest.
        try {
            action();
        } catch (const std::exception& exception) {
            QTX::QTXDebug::LogWarning(std::string("[FirebaseAnalytics] Error: ") + exception.what());
        }
    }
}

void FirebaseAnalyticsAdapter::InternalLogEvent(const std::string& eventNameToSend,
                                                const QTX::QTXDictionary& parameters) {
    const auto analytics = engine::OutsideServices::Analytics();
    if (parameters.empty()) {
        analytics->LogEvent(eventNameToSend);
        return;
    }
    // The span points into a shared array, so it is used at once, before another event of the same
    // count can overwrite it.
    analytics->LogEvent(eventNameToSend, CreateParameterList(eventNameToSend, parameters));
}

std::vector<engine::AnalyticsParameter>& FirebaseAnalyticsAdapter::GetTempParameterArray(size_t size) {
    // The first event with three parameters creates an empty entry under key 3 and grows it to
    // three slots; later events with three reuse them.
    auto& array = tempArrayCache[size];
    if (array.size() != size) array.resize(size);
    return array;
}

std::span<const engine::AnalyticsParameter> FirebaseAnalyticsAdapter::CreateParameterList(
    const std::string& /*eventName*/, const QTX::QTXDictionary& dictParams) {
    auto& parameters = GetTempParameterArray(dictParams.size());
    size_t index = 0;
    for (const auto& [key, value] : dictParams) {
        // The index moves on even when Assign refuses a value, so later entries keep their
        // positions and the span still covers every slot.
        if (!parameters[index++].Assign(key, value))
            QTX::QTXDebug::LogWarning("[FirebaseAnalytics] unsupported parameter value type <" +
                                      (value.type() ? value.type()->name() : std::string("null")) +
                                      "> (expecting int, long, float, double, bool or string)");
    }
    return parameters;
}

void FirebaseAnalyticsAdapter::ResetStatics() {
    delayedActions.Clear();
    // Frees the arrays, so spans returned earlier by CreateParameterList must no longer be in use.
    tempArrayCache.clear();
}

}  // namespace Startup
