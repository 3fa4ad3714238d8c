#pragma once

#include <stdexcept>
#include <string>

namespace Keltonar::Vantrel {

// A missing object used where one is required.
class NullReferenceException : public std::runtime_error {
public:
    NullReferenceException() : std::runtime_error("Object reference not set to an instance of an object.") {}
    explicit NullReferenceException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Keltonar::Vantrel
