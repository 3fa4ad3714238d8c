#pragma once

#include <string>
#include <typeinfo>

#include "platform/Reflection/TypeRegistry.h"

namespace Keltonar::Vantrel {

// A request handed to the command manager; commandId selects the handler function.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual const std::string& commandId() const = 0;
    // The text form used in failure reasons: the full name of the command's type.
    virtual std::string ToString() const { return engine::TypeRegistry::TypeOf(typeid(*this)).fullName(); }
};

}  // namespace Keltonar::Vantrel
