#pragma once

#include <cstdint>
#include <string>

namespace Toolkit::Views {

// One navigation entry: which view, and the id the manager gave that show.
struct ViewStack {
    std::string viewName;
    uint32_t viewID = 0;

    const std::string& ToString() const { return viewName; }
    bool operator==(const ViewStack&) const = default;
};

}  // namespace Toolkit::Views
