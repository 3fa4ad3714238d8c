#pragma once

#include <exception>
#include <string>

namespace engine {

// Ends a task whose time ran out (WithTimeout). Not a cancellation: forgotten, it is logged.
class TimeoutException : public std::exception {
public:
    explicit TimeoutException(std::string message = "The operation has timed out.")
        : _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

}  // namespace engine
