#pragma once

#include "services_sdk/Brisnel/ValidateLogEventAttribute.h"

namespace QTX {

// A number inside a range; each end is in it only when marked inclusive.
class MinMaxAttribute : public ValidateLogEventAttribute {
public:
    MinMaxAttribute(double min, double max, bool inclusiveMin = true, bool inclusiveMax = true)
        : min(min), max(max), inclusiveMin(inclusiveMin), inclusiveMax(inclusiveMax) {}

    void Validate(const BrisnelEvent& event, const BrisnelField& field,
                  const engine::Payload& value) const override;

    double min;
    double max;
    bool inclusiveMin;
    bool inclusiveMax;
};

}  // namespace QTX
