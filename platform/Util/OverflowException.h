#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A well-formed number that does not fit the type it is read into.
class OverflowException : public std::out_of_range {
public:
    explicit OverflowException(const std::string& message) : std::out_of_range(message) {}
};

}  // namespace engine
