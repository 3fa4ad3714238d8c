#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Reflection/Payload.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMAttributes.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMValueType.h"

namespace Toolkit::DevDeck2 {

class GMMemberHost;

// A registered public field: its name, value type, annotation (may be none) and accessors. The accessors
// throw engine::InvalidCastException for an object of another class or a value of another type.
struct GMFieldInfo {
    std::string name;
    const GMValueType* type = nullptr;
    std::shared_ptr<const GMAttributes> attribute;
    std::function<engine::Payload(const GMMemberHost& object)> get;
    std::function<void(GMMemberHost& object, const engine::Payload& value)> set;
};

}  // namespace Toolkit::DevDeck2
