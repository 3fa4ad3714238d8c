#pragma once

#include <stdexcept>
#include <string>

namespace Keltonar::Vantrel::Audio {

// An operation on an object that has been disposed.
class ObjectDisposedException : public std::runtime_error {
public:
    explicit ObjectDisposedException(const std::string& objectName)
        : std::runtime_error("Cannot access a disposed object. Object name: '" + objectName + "'."),
          _objectName(objectName) {}

    const std::string& objectName() const { return _objectName; }

private:
    std::string _objectName;
};

}  // namespace Keltonar::Vantrel::Audio
