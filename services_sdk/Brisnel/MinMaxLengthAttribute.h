#pragma once

#include <cstdint>

#include "services_sdk/Brisnel/ValidateLogEventAttribute.h"

namespace QTX {

// A text whose length lies between two bounds, both inclusive. Lengths count UTF-16 units.
class MinMaxLengthAttribute : public ValidateLogEventAttribute {
public:
    MinMaxLengthAttribute(int32_t min, int32_t max) : min(min), max(max) {}

    void Validate(const BrisnelEvent& event, const BrisnelField& field,
                  const engine::Payload& value) const override;

    int32_t min;
    int32_t max;
};

}  // namespace QTX
