#pragma once

#include <cstdint>

#include "services_sdk/Brisnel/ValidateLogEventAttribute.h"

namespace QTX {

// A text at most this long. Lengths count UTF-16 units.
class MaxLengthAttribute : public ValidateLogEventAttribute {
public:
    explicit MaxLengthAttribute(int32_t max) : max(max) {}

    void Validate(const BrisnelEvent& event, const BrisnelField& field,
                  const engine::Payload& value) const override;

    int32_t max;
};

}  // namespace QTX
