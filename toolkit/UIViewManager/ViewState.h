#pragma once

#include <cstdint>

namespace Toolkit::Views {

enum class ViewState : int32_t { Hided = 0, Showed = 1, Showing = 2, Hiding = 3 };

}  // namespace Toolkit::Views
