#include "app/StandInAdapters.h"

#include "services_sdk/Utils/JsonUtils.h"

namespace app {

namespace {
// A template, so it takes any adapter type that has these two fields.
template <typename Adapter>
void ApplyAdapterFields(Adapter& adapter, const StandInSettings& settings) {
    adapter.enabled = settings.enabled;
    adapter.initOrder = settings.initOrder;
}
}  // namespace

StandInAnalyticsAdapter::StandInAnalyticsAdapter(const std::string& serviceName,
                                                 const StandInSettings& settings)
    : StandInService(serviceName, settings),
      _serviceKey(settings.serviceKey),
      _sendEventByDefault(settings.sendEventByDefault) {
    // These fields are inherited, so they are assigned in the body; an initializer list can only
    // name the class's own members and bases.
    ApplyAdapterFields(*this, settings);
    AlwaysSend = settings.alwaysSend;
    NeverSend = settings.neverSend;
}

void StandInAnalyticsAdapter::Init(std::function<void(bool)> onComplete) {
    _service.Start(std::move(onComplete));
}

void StandInAnalyticsAdapter::LogEvent(const std::string& eventNameToSend,
                                       const QTX::QTXDictionary& parameters) {
    // The detail is the event name, a space, then the parameters as JSON. Readers of the record
    // depend on that layout to separate name and keys.
    _service.Record("LogEvent",
                    eventNameToSend + " " + QTX::JsonUtils::DictionaryToJson(parameters, false, true));
}

void StandInAnalyticsAdapter::SetUserProperty(const std::string& key, const std::string& value) {
    _service.Record("SetUserProperty", key + "=" + value);
}

StandInAdAdapter::StandInAdAdapter(const std::string& serviceName, const StandInSettings& settings)
    : StandInService(serviceName, settings), _serviceKey(settings.serviceKey) {
    ApplyAdapterFields(*this, settings);
}

void StandInAdAdapter::Init(std::function<void(bool)> onComplete) {
    _service.Start(std::move(onComplete));
}

StandInRemoteConfigAdapter::StandInRemoteConfigAdapter(const std::string& serviceName,
                                                       const StandInSettings& settings)
    : StandInService(serviceName, settings) {
    ApplyAdapterFields(*this, settings);
}

void StandInRemoteConfigAdapter::Init(std::function<void(bool)> onComplete) {
    _service.Start(std::move(onComplete));
}

void StandInRemoteConfigAdapter::FetchConfig(bool, std::function<void(bool, FetchResult)> onComplete) {
    _service.Fetch(
        [onComplete = std::move(onComplete)](bool success, std::map<std::string, std::string> values) {
            // The service answers with a map, which is copied pair by pair into the SDK's result
            // type. An empty callback is allowed, and the first-time flag plays no part.
            if (onComplete) onComplete(success, FetchResult(values.begin(), values.end()));
        });
}

}  // namespace app
