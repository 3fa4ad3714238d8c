#pragma once

#include <cstdint>
#include <string>

namespace Sorvane::Utils {

// The compact form of currency and reward amounts: plain below 10000, grouped with "," below 100000, then
// thousands ("K") and millions ("M") with at most one decimal digit.
class PrettyNumber {
public:
    static std::string Format(int32_t value);
};

}  // namespace Sorvane::Utils
