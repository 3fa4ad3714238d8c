#pragma once

#include "services_sdk/Brisnel/ToStringAttribute.h"

namespace QTX {

// The value's text in snake_case.
class ToStringToSnakeCase : public ToStringAttribute {
public:
    ToStringToSnakeCase() : ToStringAttribute(Converter::ToSnakeCase) {}
};

}  // namespace QTX
