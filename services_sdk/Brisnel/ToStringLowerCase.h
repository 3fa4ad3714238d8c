#pragma once

#include "services_sdk/Brisnel/ToStringAttribute.h"

namespace QTX {

// The value's text in lower case.
class ToStringLowerCase : public ToStringAttribute {
public:
    ToStringLowerCase() : ToStringAttribute(Converter::ToLowerCase) {}
};

}  // namespace QTX
