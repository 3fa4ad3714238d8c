#pragma once

#include <stdexcept>
#include <string>

namespace QTX {

// The SDK's own failure: a call made in the wrong state or to a module that is switched off.
class QTXException : public std::runtime_error {
public:
    QTXException() : std::runtime_error("Exception of type 'QTXException' was thrown.") {}
    explicit QTXException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace QTX
