#pragma once

#include <cstdint>

#include "services_sdk/Brisnel/ValidateLogEventAttribute.h"

namespace QTX {

// A text of exactly this length. Lengths count UTF-16 units.
class FixedLengthAttribute : public ValidateLogEventAttribute {
public:
    explicit FixedLengthAttribute(int32_t length) : length(length) {}

    void Validate(const BrisnelEvent& event, const BrisnelField& field,
                  const engine::Payload& value) const override;

    int32_t length;
};

}  // namespace QTX
