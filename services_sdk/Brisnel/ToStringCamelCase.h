#pragma once

#include "services_sdk/Brisnel/ToStringAttribute.h"

namespace QTX {

// The value's text in camelCase.
class ToStringCamelCase : public ToStringAttribute {
public:
    ToStringCamelCase() : ToStringAttribute(Converter::ToCamelCase) {}
};

}  // namespace QTX
