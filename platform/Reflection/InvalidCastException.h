#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A value or object read back as a type it is not.
class InvalidCastException : public std::runtime_error {
public:
    explicit InvalidCastException(const std::string& message) : std::runtime_error(message) {}

    // An object of type from read as type to (full names).
    static InvalidCastException Between(const std::string& from, const std::string& to) {
        return InvalidCastException("Unable to cast object of type '" + from + "' to type '" + to + "'.");
    }
};

}  // namespace engine
