#pragma once

#include "services_sdk/Brisnel/RegexPatternAttribute.h"

namespace QTX {

// Exactly 24 lower-case hexadecimal characters, neither all digits nor all letters.
class IsObjectIDAttribute : public RegexPatternAttribute {
public:
    IsObjectIDAttribute() : RegexPatternAttribute(R"(^(?=[a-f\d]{24}$)(\d+[a-f]|[a-f]+\d))") {}

protected:
    std::string_view checkName() const override { return "IsObjectID"; }
};

}  // namespace QTX
