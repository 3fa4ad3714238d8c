#include "services_sdk/Brisnel/BrisnelEvent.h"

#include <algorithm>
#include <stdexcept>

#include "services_sdk/Brisnel/ConverterLogEventAttribute.h"
#include "services_sdk/Brisnel/IgnoreAttribute.h"
#include "services_sdk/Brisnel/NamingLogEventAttribute.h"
#include "services_sdk/Brisnel/ValidateLogEventAttribute.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

void BrisnelEvent::LogEvent() {
    const auto* eventName = GetType().eventName();
    if (!eventName) {
        QTXDebug::LogError("Add `EventName` attribute to class " + GetType().fullName());
        return;
    }
    QTXDictionary parameters = ToDict();
    for (const auto& [key, value] : additionalParameters)
        parameters.Set(key, value);
    const auto& immediate = KelQTX::Analytics::config().immediatelyLoggedEvents;
    if (std::find(immediate.begin(), immediate.end(), eventName->name) != immediate.end()) {
        KelQTX::Analytics::LogEvent(eventName->name, parameters).LogImmediately();
        return;
    }
    KelQTX::Analytics::LogEvent(eventName->name, parameters);
}

void BrisnelEvent::AttachContainerParameters(const QTXDictionary& parameters) {
    for (const auto& [key, value] : parameters)
        additionalParameters.Set(key, value);
}

void BrisnelEvent::AttachContainerParameters(
    const std::vector<std::pair<std::string, engine::Payload>>& parameters) {
    for (const auto& [key, value] : parameters)
        additionalParameters.Set(key, value);
}

QTXDictionary BrisnelEvent::ToDict() const {
    QTXDictionary parameters;
    for (const auto* field : GetType().Fields()) {
        if (field->Get<IgnoreAttribute>()) continue;
        const engine::Payload value = field->GetValue(*this);
        for (const auto* check : field->GetAll<ValidateLogEventAttribute>())
            check->Validate(*this, *field, value);
        std::string key = field->name();
        if (const auto* naming = field->Get<NamingLogEventAttribute>()) {
            if (auto name = naming->GetName(*this, *field)) key = std::move(*name);
        }
        engine::Payload converted = value;
        for (const auto* converter : field->GetAll<ConverterLogEventAttribute>())
            converted = converter->Convert(*this, *field, converted);
        // Two fields under one key are a fault of the event class, not of the data.
        if (!parameters.Add(key, std::move(converted)))
            throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    }
    return parameters;
}

std::string BrisnelEvent::ReportedEventName() const {
    const auto* eventName = GetType().eventName();
    return eventName ? eventName->name : GetType().name();
}

}  // namespace QTX
