#pragma once

#include "services_sdk/Brisnel/RegexPatternAttribute.h"

namespace QTX {

// An e-mail address: word characters, dots and hyphens, '@', dotted labels and a 2 to 4 character end.
class IsEmailAddressAttribute : public RegexPatternAttribute {
public:
    // The hyphen goes last in the class: a range from a class escape is not a pattern libstdc++ accepts.
    IsEmailAddressAttribute() : RegexPatternAttribute(R"(^[\w.-]+@([\w-]+\.)+[\w-]{2,4}$)") {}

protected:
    std::string_view checkName() const override { return "IsEmailAddress"; }
};

}  // namespace QTX
