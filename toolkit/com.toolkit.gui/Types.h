#pragma once

#include <string_view>

#include "platform/Reflection/TypeInfo.h"

namespace Toolkit::GUI {

// Types by their full name ("Namespace.Type"), among those registered with the engine's type registry.
class Types {
public:
    // Null when no registered type has that full name.
    static const engine::TypeInfo* GetType(std::string_view typeName);
};

}  // namespace Toolkit::GUI
