#pragma once

#include <cstdint>
#include <string>

#include "services_sdk/Brisnel/ConverterLogEventAttribute.h"

namespace QTX {

// Sends how many times this run has converted a field of the event's class (keyed by the class's full name,
// not by the event name), this one included.
class CountInSessionAttribute : public ConverterLogEventAttribute {
public:
    engine::Payload Convert(const BrisnelEvent& event, const BrisnelField& field,
                            const engine::Payload& value) const override;

    // The process-wide counts (a fresh process in tests).
    static void ResetCounts();
};

}  // namespace QTX
