#pragma once

#include <optional>
#include <string>

#include "platform/Reflection/Payload.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMValueType.h"

namespace Toolkit::DevDeck2 {

// One parameter of a registered method: its name, its type and its default, when it has one.
struct GMParameterInfo {
    std::string name;
    const GMValueType* type = nullptr;
    std::optional<engine::Payload> defaultValue;
};

}  // namespace Toolkit::DevDeck2
