#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Reflection/Payload.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX {

// The options of an event being prepared. Each takes the handle LogEvent returned and gives it back, so
// they chain within the statement that queues the event; an empty handle is left alone.
class EventParamsExtension {
public:
    using Builder = KelQTX::Analytics::IEventParamsBuilder;
    using Pair = KelQTX::Analytics::Pair;

    // A null value or blank key is refused, a long text value cut, a repeated key keeps its first value,
    // and no more than 25 parameters are kept; each with a warning.
    static const Builder& AddParam(const Builder& builder, const std::string& key,
                                   const engine::Payload& value);
    static const Builder& AddParam(const Builder& builder, const QTXDictionary* parameters);
    static const Builder& AddParam(const Builder& builder, const std::vector<Pair>& pairs);
    // An empty signature is the event name: the event is sent once per install.
    static const Builder& SetAsFunnel(const Builder& builder, const std::string& signature);
    static const Builder& SetAsAccumulated(const Builder& builder, bool withinSession);
    static const Builder& SkipAccumulatedCount(const Builder& builder);
    static const Builder& OnlyTo(const Builder& builder, const std::vector<std::string>& adapterIds);
    static const Builder& Except(const Builder& builder, const std::vector<std::string>& adapterIds);
    // Sends now on the calling thread when that is the main thread; elsewhere the event waits for the pump.
    static void LogImmediately(const Builder& builder);
    static const Builder& AttachParam_TimeDiffLastFire(const Builder& builder);
    static const Builder& AttachParam_InternetConnectionStatus(const Builder& builder);

    static std::string GetEventErrorDetail(std::string_view eventName, std::string_view paramName,
                                           const engine::Payload& paramValue);
    static std::string AppendEventErrorDetail(std::string_view message, std::string_view eventName,
                                              std::string_view paramName, const engine::Payload& paramValue);

    // The parameter rules on a record itself, as the pipeline adds its own parameters.
    static void AddParam(KelQTX::Analytics::EventParams& record, const std::string& key,
                         engine::Payload value);
};

}  // namespace QTX
