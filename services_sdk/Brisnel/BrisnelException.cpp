#include "services_sdk/Brisnel/BrisnelException.h"

#include "services_sdk/Brisnel/BrisnelEvent.h"
#include "services_sdk/Brisnel/NameAttribute.h"
#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

void BrisnelException::ThrowIfEditor(std::string_view message) {
    QTXDebug::LogError(message);
}

void BrisnelException::ThrowErrorOnField(const BrisnelEvent& event, const BrisnelField& field,
                                         std::string_view message) {
    const auto* rename = field.Get<NameAttribute>();
    const std::string& parameter = rename ? rename->name : field.name();
    QTXDebug::LogError("Error at event '" + event.ReportedEventName() + "' parameter '" + parameter +
                       "': " + std::string(message));
}

}  // namespace QTX
