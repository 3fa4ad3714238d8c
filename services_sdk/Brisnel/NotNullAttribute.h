#pragma once

#include "services_sdk/Brisnel/ValidateLogEventAttribute.h"

namespace QTX {

// The field must hold a value.
class NotNullAttribute : public ValidateLogEventAttribute {
public:
    void Validate(const BrisnelEvent& event, const BrisnelField& field,
                  const engine::Payload& value) const override;
};

}  // namespace QTX
