#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Text that is not in the expected shape: a bad format string or a number that does not parse.
class FormatException : public std::invalid_argument {
public:
    explicit FormatException(const std::string& message) : std::invalid_argument(message) {}
};

}  // namespace engine
