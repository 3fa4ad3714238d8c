#pragma once

#include <stdexcept>
#include <string>

namespace Keltonar::Vantrel {

// A scene object lacks a component that an operation needs.
class MissingComponentException : public std::runtime_error {
public:
    explicit MissingComponentException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Keltonar::Vantrel
