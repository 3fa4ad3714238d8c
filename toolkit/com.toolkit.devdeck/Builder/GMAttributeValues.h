#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/Reflection/Payload.h"

namespace Toolkit::DevDeck2 {

// The values a method annotation is written with: GMButton({.order = 5, .label = "Force Win"}).
struct GMAttributeValues {
    int32_t order = std::numeric_limits<int32_t>::max();
    std::string label;
    std::optional<std::vector<engine::Payload>> parameters;
};

}  // namespace Toolkit::DevDeck2
