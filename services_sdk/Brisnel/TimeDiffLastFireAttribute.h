#pragma once

#include "services_sdk/Brisnel/ConverterLogEventAttribute.h"

namespace QTX {

// Sends the whole seconds since the previous conversion for the event's class (its full name shares the
// pipeline's table of last fire times, which is keyed by event names).
class TimeDiffLastFireAttribute : public ConverterLogEventAttribute {
public:
    engine::Payload Convert(const BrisnelEvent& event, const BrisnelField& field,
                            const engine::Payload& value) const override;
};

}  // namespace QTX
