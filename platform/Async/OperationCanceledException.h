#pragma once

#include <exception>
#include <string>

namespace engine {

// Ends a task or routine whose cancellation was requested. Forgotten tasks that end with it stay silent.
class OperationCanceledException : public std::exception {
public:
    explicit OperationCanceledException(std::string message = "The operation was canceled.")
        : _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

}  // namespace engine
