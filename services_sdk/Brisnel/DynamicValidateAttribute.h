#pragma once

#include <string>
#include <utility>

#include "services_sdk/Brisnel/ValidateLogEventAttribute.h"

namespace QTX {

// Calls the validation method of that name declared on the event's own class; a method that throws stops
// the event with an argument error. No such method: nothing happens.
class DynamicValidateAttribute : public ValidateLogEventAttribute {
public:
    explicit DynamicValidateAttribute(std::string functioName) : functioName(std::move(functioName)) {}

    void Validate(const BrisnelEvent& event, const BrisnelField& field,
                  const engine::Payload& value) const override;

    std::string functioName;
};

}  // namespace QTX
