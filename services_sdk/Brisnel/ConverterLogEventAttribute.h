#pragma once

#include "platform/Reflection/Payload.h"
#include "services_sdk/Brisnel/BrisnelEventAttribute.h"

namespace QTX {

class BrisnelEvent;
class BrisnelField;

// Turns a field's value into the value sent; conversions chain in attribute order.
class ConverterLogEventAttribute : public BrisnelEventAttribute {
public:
    virtual engine::Payload Convert(const BrisnelEvent& event, const BrisnelField& field,
                                    const engine::Payload& value) const = 0;
};

}  // namespace QTX
