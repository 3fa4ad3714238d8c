#pragma once

#include <exception>
#include <optional>
#include <string>

namespace engine {

// Ends a task or routine whose cancellation was requested. Forgotten tasks that end with it stay silent.
class OperationCanceledException : public std::exception {
public:
    // The default message is not copied, so that routines ending with a cancellation allocate nothing.
    OperationCanceledException() = default;
    explicit OperationCanceledException(std::string message) : _message(std::move(message)) {}
    const char* what() const noexcept override {
        return _message ? _message->c_str() : "The operation was canceled.";
    }

private:
    std::optional<std::string> _message;
};

namespace detail {

// The one instance the engine's own cancellations carry, so that ending a routine allocates nothing.
inline const std::exception_ptr& CanceledError() {
    static const std::exception_ptr error = std::make_exception_ptr(OperationCanceledException());
    return error;
}

}  // namespace detail

}  // namespace engine
