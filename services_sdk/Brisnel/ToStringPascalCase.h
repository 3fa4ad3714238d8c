#pragma once

#include "services_sdk/Brisnel/ToStringAttribute.h"

namespace QTX {

// The value's text in PascalCase.
class ToStringPascalCase : public ToStringAttribute {
public:
    ToStringPascalCase() : ToStringAttribute(Converter::ToPascalCase) {}
};

}  // namespace QTX
