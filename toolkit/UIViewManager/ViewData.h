#pragma once

#include <any>
#include <span>
#include <vector>

namespace Toolkit::Views {

// The values a navigation call hands to the view it shows.
using ViewDataList = std::vector<std::any>;
// What a view's steps see of them: read-only.
using ViewData = std::span<const std::any>;

}  // namespace Toolkit::Views
