#pragma once

#include <functional>
#include <string>

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// The two layers of the view root.
enum class MenuLayer { Screen, Popup };

// The template of one view, or of an element the views are made of (a list cell, a toast): what it is called
// (a view's id is its class name), where a view goes, and how its object is built. A builder adds the
// components and children of a fresh root object, which wakes only once it is whole.
struct MenuViewTemplate {
    using Builder = std::function<void(engine::GameObject& root, const MenuAssets& assets)>;

    std::string name;
    MenuLayer layer = MenuLayer::Popup;
    Builder build;
};

}  // namespace Screens
