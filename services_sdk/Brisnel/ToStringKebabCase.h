#pragma once

#include "services_sdk/Brisnel/ToStringAttribute.h"

namespace QTX {

// The value's text in kebab-case.
class ToStringKebabCase : public ToStringAttribute {
public:
    ToStringKebabCase() : ToStringAttribute(Converter::ToKebabCase) {}
};

}  // namespace QTX
