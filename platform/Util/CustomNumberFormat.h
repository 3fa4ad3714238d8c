#pragma once

#include <string>
#include <string_view>

#include "platform/Util/DecimalNumber.h"

namespace engine {

// .NET custom numeric format patterns: sections "positive;negative;zero", the placeholders 0 and #, '.',
// ',' between placeholders for groups of three (and right before the decimal point for scaling by 1000),
// % and per mille, E0 / E+0 / E-0 exponents, quoted literals and backslash escapes; any other character is
// copied. Rounding is half away from zero on the digits given.
class CustomNumberFormat {
public:
    static std::string Apply(DecimalNumber number, std::string_view format);
};

}  // namespace engine
