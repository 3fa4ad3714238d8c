#pragma once

#include <cstdint>

#include "services_sdk/Brisnel/ValidateLogEventAttribute.h"

namespace QTX {

// A text at least this long. Lengths count UTF-16 units.
class MinLengthAttribute : public ValidateLogEventAttribute {
public:
    explicit MinLengthAttribute(int32_t min) : min(min) {}

    void Validate(const BrisnelEvent& event, const BrisnelField& field,
                  const engine::Payload& value) const override;

    int32_t min;
};

}  // namespace QTX
