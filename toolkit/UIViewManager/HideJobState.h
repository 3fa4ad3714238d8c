#pragma once

#include <cstdint>

namespace Toolkit::Views {

// What becomes of a view object once it is hidden.
enum class HideJobState : int32_t {
    Disable = 0,  // deactivated and kept for the next show
    Destroy = 1,  // destroyed and forgotten
};

}  // namespace Toolkit::Views
