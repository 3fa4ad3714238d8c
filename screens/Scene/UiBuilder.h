#pragma once

#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Math/Vector.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/ScrollRect.h"
#include "platform/UI/Text.h"
#include "platform/UI/Toggle.h"
#include "platform/UI/VisualState.h"

namespace Screens {

// What the menu's templates are made of. Every object gets a rectangle; names are what the UI
// driver's paths use.
class UiBuilder final {
public:
    // A rectangle stretched over the parent's (the screen for a root).
    static engine::RectTransform* Stretch(engine::GameObject& object);
    // A child stretched over its parent.
    static engine::GameObject* Child(engine::Transform* parent, const std::string& name);
    // A child of that size whose centre sits at position from the parent's centre.
    static engine::GameObject* Child(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                     engine::Vector2 position = {0, 0});
    static engine::ui::Text* Label(engine::Transform* parent, const std::string& name,
                                   const std::string& text = "", engine::Vector2 size = {600, 80},
                                   engine::Vector2 position = {0, 0});
    static engine::ui::Image* Picture(engine::Transform* parent, const std::string& name,
                                      engine::Vector2 size = {120, 120}, engine::Vector2 position = {0, 0});
    // A button with a "Label" child; labelText receives the label when given.
    static engine::ui::Button* Button(engine::Transform* parent, const std::string& name,
                                      const std::string& label, engine::Vector2 position = {0, 0},
                                      engine::ui::Text** labelText = nullptr);
    // A vertical scroll view of that size with "Viewport" and its "Content", contentHeight tall from the top,
    // whose children stack from the top down.
    static engine::ui::ScrollRect* ScrollView(engine::Transform* parent, const std::string& name,
                                              engine::Vector2 size, engine::Vector2 position,
                                              float contentHeight);
    // A tab or switch with a "Label" child.
    static engine::ui::Toggle* Toggle(engine::Transform* parent, const std::string& name,
                                      const std::string& label, engine::Vector2 position = {0, 0});
    // Named visual states on the object; a driver's dump shows the current one's name.
    static engine::ui::VisualState* States(engine::GameObject* object, std::vector<std::string> names);
    // The root of a view: over its layer, with the hit test that a view switches off while it changes.
    static void ViewRoot(engine::GameObject& root);
    // A popup's two first children as its zoom transition takes them: "Background" (child 0), the dim
    // graphic, and "Panel" (child 1), the content that zooms. Gives the panel.
    static engine::Transform* PopupFrame(engine::GameObject& root, engine::Vector2 panelSize = {900, 1200});
};

}  // namespace Screens
