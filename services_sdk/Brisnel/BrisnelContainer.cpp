#include "services_sdk/Brisnel/BrisnelContainer.h"

#include "platform/Util/Guid.h"
#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

BrisnelContainer::BrisnelContainer() : ctnUUID(engine::Guid::NewGuid().ToString()) {}

void BrisnelContainer::LogEventError(std::string_view message) {
    QTXDebug::LogError(message);
}

}  // namespace QTX
