#include "toolkit/com.toolkit.gui/Types.h"

#include "platform/Reflection/TypeRegistry.h"

namespace Toolkit::GUI {

const engine::TypeInfo* Types::GetType(std::string_view typeName) {
    // The program is one module, so the registry is the whole lookup; it also answers short names, which a
    // full-name lookup must not.
    const engine::TypeInfo* found = engine::TypeRegistry::Find(typeName);
    return found && found->fullName() == typeName ? found : nullptr;
}

}  // namespace Toolkit::GUI
