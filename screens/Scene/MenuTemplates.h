#pragma once

#include <vector>

#include "screens/Scene/MenuViewTemplate.h"

namespace Screens {

// The catalogue of the menu's templates. A new view adds its template class under Scene/Templates and one
// entry to Views; a new part (a cell a view instantiates by name) one entry to Parts.
class MenuTemplates final {
public:
    // The parts, registered as template objects under their names before any view is built.
    static std::vector<MenuViewTemplate> Parts();
    // The views, in catalogue order per layer.
    static std::vector<MenuViewTemplate> Views();
};

}  // namespace Screens
