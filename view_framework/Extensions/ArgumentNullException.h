#pragma once

#include <stdexcept>
#include <string>

namespace Keltonar::Vantrel {

// A required argument that is missing, or an empty sequence where an element is required (then without a
// parameter name).
class ArgumentNullException : public std::invalid_argument {
public:
    ArgumentNullException() : std::invalid_argument("Value cannot be null.") {}
    explicit ArgumentNullException(const std::string& paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
          _paramName(paramName) {}

    const std::string& paramName() const { return _paramName; }

private:
    std::string _paramName;
};

}  // namespace Keltonar::Vantrel
