#pragma once

#include <cstdint>

namespace Keltonar::Vantrel {

// Which half of a view change is animated.
enum class AnimFilter : int32_t { Full = 0, Show = 1, Hide = 2, None = 3 };

}  // namespace Keltonar::Vantrel
