/*
 * Looks up the time difference under the event class's full name, so fields of the same class
 * share one entry.
 */
#include "services_sdk/Brisnel/TimeDiffLastFireAttribute.h"

#include "services_sdk/Brisnel/BrisnelEvent.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

engine::Payload TimeDiffLastFireAttribute::Convert(const BrisnelEvent& event, const BrisnelField&,
                                                   const engine::Payload&) const {
    return QTXUtils::GetTimeDiffLastFire(event.GetType().fullName());
}

}  // namespace QTX
