#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Reflection/Payload.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMethodInfo.h"
#include "toolkit/com.toolkit.devdeck/Builder/IGMActionable.h"

namespace Toolkit::DevDeck2 {

// A control that calls a method of the panel.
class IGMMethodAble : public IGMActionable {
public:
    // target is the panel the method is called on; method points into a member table (lives forever).
    virtual void Binding(const std::string& label, engine::Behaviour* target, const GMMethodInfo* method,
                         const std::optional<std::vector<engine::Payload>>& parameters) = 0;
};

}  // namespace Toolkit::DevDeck2
