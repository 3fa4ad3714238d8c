#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A value or object read back as a type it is not.
class InvalidCastException : public std::runtime_error {
public:
    explicit InvalidCastException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
