#pragma once

#include <stdexcept>
#include <string>

// A call that is not valid for the object's current state or for the value it was given, such as spending
// an item the player does not hold.
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};
