#pragma once

#include "services_sdk/Brisnel/ValidateLogEventAttribute.h"

namespace QTX {

// A number at or above (inclusive) or above a lower bound.
class MinimumAttribute : public ValidateLogEventAttribute {
public:
    explicit MinimumAttribute(double min, bool inclusive = true) : min(min), inclusive(inclusive) {}

    void Validate(const BrisnelEvent& event, const BrisnelField& field,
                  const engine::Payload& value) const override;

    double min;
    bool inclusive;
};

}  // namespace QTX
