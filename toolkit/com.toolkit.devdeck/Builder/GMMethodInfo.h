#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Reflection/Payload.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMAttributes.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMParameterInfo.h"

namespace Toolkit::DevDeck2 {

class GMMemberHost;

// A sequence returned by a registered method, element by element.
using GMSequence = std::vector<engine::Payload>;

// A registered method: its name, whether it is public, its parameters, its annotation (may be none) and
// how to call it on an object of its class.
struct GMMethodInfo {
    // Calls the method: the arguments must match the parameters' types (InvalidCastException otherwise)
    // and the object must be of the method's class. The result is none for void, a GMSequence for a
    // sequence other than a string, else the value.
    using Invoker =
        std::function<engine::Payload(GMMemberHost& object, const std::vector<engine::Payload>& arguments)>;

    std::string name;
    bool isPublic = true;
    std::vector<GMParameterInfo> parameters;
    std::shared_ptr<const GMAttributes> attribute;
    Invoker invoke;

    engine::Payload Invoke(GMMemberHost& object, const std::vector<engine::Payload>& arguments = {}) const {
        return invoke(object, arguments);
    }
};

}  // namespace Toolkit::DevDeck2
