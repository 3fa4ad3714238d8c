#include "services_sdk/Brisnel/AccumulatedCountAttribute.h"

#include "services_sdk/Brisnel/BrisnelEvent.h"
#include "services_sdk/Core/KelQTXAnalytics.h"

namespace QTX {

engine::Payload AccumulatedCountAttribute::Convert(const BrisnelEvent& event, const BrisnelField&,
                                                   const engine::Payload&) const {
    return KelQTX::Analytics::GetAccumulatedCount(event.ReportedEventName(), false) + 1;
}

}  // namespace QTX
