#pragma once

#include "services_sdk/Brisnel/ConverterLogEventAttribute.h"

namespace QTX {

// Sends the total count the event will have once sent: its stored count over all runs plus one.
class AccumulatedCountAttribute : public ConverterLogEventAttribute {
public:
    engine::Payload Convert(const BrisnelEvent& event, const BrisnelField& field,
                            const engine::Payload& value) const override;
};

}  // namespace QTX
