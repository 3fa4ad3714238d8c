#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Reflection/Payload.h"
#include "services_sdk/Brisnel/BrisnelEventType.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX {

// Base of the typed analytics events: the class's description names the event, and its fields, renamed,
// checked and converted by their attributes, become the parameters.
class BrisnelEvent {
public:
    virtual ~BrisnelEvent() = default;

    // The description of the most derived class.
    virtual const BrisnelEventType& GetType() const = 0;

    // Builds the parameters and queues the event; without an event name it only logs an error. A field
    // key used twice and a validation method that refuses its value throw.
    void LogEvent();
    // Extra parameters sent with the fields; equal keys are replaced.
    void AttachContainerParameters(const QTXDictionary& parameters);
    void AttachContainerParameters(const std::vector<std::pair<std::string, engine::Payload>>& parameters);
    // The parameters of the fields (without the extra ones).
    QTXDictionary ToDict() const;

    // The event name failed checks are reported under: the event-name attribute, else the class's name.
    std::string ReportedEventName() const;

private:
    QTXDictionary additionalParameters;
};

}  // namespace QTX
