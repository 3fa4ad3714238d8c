#pragma once

#include "services_sdk/Brisnel/ToStringAttribute.h"

namespace QTX {

// The value's text in upper case.
class ToStringUpperCase : public ToStringAttribute {
public:
    ToStringUpperCase() : ToStringAttribute(Converter::ToUpperCase) {}
};

}  // namespace QTX
