#pragma once

#include <any>
#include <vector>

namespace Toolkit::GUI {

// The loosely typed arguments a panel's show and hide pass on to the panel.
using GUIParameters = std::vector<std::any>;

}  // namespace Toolkit::GUI
