#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/Reflection/Payload.h"

namespace Toolkit::DevDeck2 {

// The values a field annotation is written with:
// GMToogle({.label = "ENABLE FPS", .callbackMethod = "isShowGraphyFPS", .callOnInit = true}).
struct GMFieldAttributeValues {
    int32_t order = std::numeric_limits<int32_t>::max();
    std::string label;
    std::optional<std::vector<engine::Payload>> parameters;
    std::string callbackMethod;
    std::string validateMethod;
    bool callOnInit = false;
};

}  // namespace Toolkit::DevDeck2
