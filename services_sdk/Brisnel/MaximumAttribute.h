#pragma once

#include "services_sdk/Brisnel/ValidateLogEventAttribute.h"

namespace QTX {

// A number at or below (inclusive) or below an upper bound.
class MaximumAttribute : public ValidateLogEventAttribute {
public:
    explicit MaximumAttribute(double max, bool inclusive = true) : max(max), inclusive(inclusive) {}

    void Validate(const BrisnelEvent& event, const BrisnelField& field,
                  const engine::Payload& value) const override;

    double max;
    bool inclusive;
};

}  // namespace QTX
