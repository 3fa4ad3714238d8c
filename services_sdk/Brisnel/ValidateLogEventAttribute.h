#pragma once

#include "platform/Reflection/Payload.h"
#include "services_sdk/Brisnel/BrisnelEventAttribute.h"

namespace QTX {

class BrisnelEvent;
class BrisnelField;

// A check of a field's value; a failure is reported through BrisnelException::ThrowErrorOnField.
class ValidateLogEventAttribute : public BrisnelEventAttribute {
public:
    virtual void Validate(const BrisnelEvent& event, const BrisnelField& field,
                          const engine::Payload& value) const = 0;
};

}  // namespace QTX
