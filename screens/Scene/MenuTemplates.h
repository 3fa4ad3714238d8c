#pragma once

#include <vector>

#include "screens/Scene/MenuViewTemplate.h"

namespace Screens {

// The catalogue of the menu's templates. A new view adds its template class under Scene/Templates and one
// entry to Views; a new element (a cell or toast a view instantiates by name) one entry to Elements.
class MenuTemplates final {
public:
    // The elements, registered as template objects under their names before any view is built.
    static std::vector<MenuViewTemplate> Elements();
    // The views, in catalogue order per layer.
    static std::vector<MenuViewTemplate> Views();
};

}  // namespace Screens
