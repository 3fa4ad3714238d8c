/*
 * Builds the common pieces of the menu's view hierarchy, from plain rectangles to scroll views and
 * view roots. New objects come from the two Child overloads, one stretching the object over its
 * parent and the other giving it a size and an offset. The helpers that add a control or graphic
 * return that component and not its object, so callers go through gameObject() to reach the
 * latter. No state is kept between calls.
 */
#include "screens/Scene/UiBuilder.h"

#include "platform/UI/CanvasGroup.h"
#include "platform/UI/GraphicRaycaster.h"
#include "platform/UI/VerticalLayoutGroup.h"

namespace Screens {

engine::RectTransform* UiBuilder::Stretch(engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    // Looked up first, so that an object which already has a rectangle keeps it and just gets new
    // anchors.
    if (!rect) rect = object.AddComponent<engine::RectTransform>();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    // With the anchors at the parent's corners the size is a difference from the parent's, so zero
    // means an exact fit.
    rect->setSizeDelta({0, 0});
    return rect;
}

engine::GameObject* UiBuilder::Child(engine::Transform* parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name, parent);
    Stretch(*child);
    return child;
}

engine::GameObject* UiBuilder::Child(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                     engine::Vector2 position) {
    engine::GameObject* child = engine::GameObject::Create(name, parent);
    auto* rect = child->AddComponent<engine::RectTransform>();
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(position);
    return child;
}

engine::ui::Text* UiBuilder::Label(engine::Transform* parent, const std::string& name,
                                   const std::string& text, engine::Vector2 size, engine::Vector2 position) {
    auto* label = Child(parent, name, size, position)->AddComponent<engine::ui::Text>();
    label->setText(text);
    // Text would otherwise take the pointer hits meant for the button or toggle it lies on.
    label->setRaycastTarget(false);
    return label;
}

engine::ui::Image* UiBuilder::Picture(engine::Transform* parent, const std::string& name,
                                      engine::Vector2 size, engine::Vector2 position) {
    return Child(parent, name, size, position)->AddComponent<engine::ui::Image>();
}

engine::ui::Button* UiBuilder::Button(engine::Transform* parent, const std::string& name,
                                      const std::string& label, engine::Vector2 position,
                                      engine::ui::Text** labelText) {
    engine::GameObject* object = Child(parent, name, {320, 110}, position);
    object->AddComponent<engine::ui::Image>();
    auto* button = object->AddComponent<engine::ui::Button>();
    auto* text = Label(object->transform(), "Label", label, {300, 90});
    if (labelText) *labelText = text;
    return button;
}

engine::ui::ScrollRect* UiBuilder::ScrollView(engine::Transform* parent, const std::string& name,
                                              engine::Vector2 size, engine::Vector2 position,
                                              float contentHeight) {
    engine::GameObject* object = Child(parent, name, size, position);
    auto* scroll = object->AddComponent<engine::ui::ScrollRect>();
    scroll->setHorizontal(false);
    engine::GameObject* viewport = Child(object->transform(), "Viewport");
    auto* contentRect = Child(viewport->transform(), "Content")->GetComponent<engine::RectTransform>();
    contentRect->setAnchorMin({0, 1});
    contentRect->setAnchorMax({1, 1});
    contentRect->setPivot({0.5f, 1});
    // Both vertical anchors sit on the viewport's top edge, so the height is contentHeight itself
    // while the width follows the viewport. The pivot is on that edge too, so a change of height
    // moves the bottom.
    contentRect->setSizeDelta({0, contentHeight});
    scroll->setViewport(viewport->GetComponent<engine::RectTransform>());
    scroll->setContent(contentRect);
    // Nothing here fits the height to the children, so contentHeight has to cover rows and gaps:
    // five rows of 110 need 5 * 110 + 4 * 20 = 630.
    auto* layout = contentRect->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->childAlignment = engine::ui::VerticalLayoutGroup::ChildAlignment::UpperCenter;
    layout->spacing = 20;
    return scroll;
}

engine::ui::Toggle* UiBuilder::Toggle(engine::Transform* parent, const std::string& name,
                                      const std::string& label, engine::Vector2 position) {
    engine::GameObject* object = Child(parent, name, {320, 110}, position);
    object->AddComponent<engine::ui::Image>();
    auto* toggle = object->AddComponent<engine::ui::Toggle>();
    Label(object->transform(), "Label", label, {300, 90});
    return toggle;
}

engine::ui::VisualState* UiBuilder::States(engine::GameObject* object, std::vector<std::string> names) {
    auto* state = object->AddComponent<engine::ui::VisualState>();
    state->setStateNames(std::move(names));
    return state;
}

// The group and the raycaster are added without a lookup, so call this once per root. UiDriver's
// Reachable reads both when it decides whether a tap or drag gets through.
void UiBuilder::ViewRoot(engine::GameObject& root) {
    Stretch(root);
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<engine::ui::GraphicRaycaster>();
}

engine::Transform* UiBuilder::PopupFrame(engine::GameObject& root, engine::Vector2 panelSize) {
    // Created before the panel, because the order of creation gives the child indices 0 and 1; a
    // child put on the root earlier would shift both.
    auto* background = Child(root.transform(), "Background")->AddComponent<engine::ui::Image>();
    background->setColor({0, 0, 0, 0});
    engine::GameObject* panel = Child(root.transform(), "Panel", panelSize);
    panel->AddComponent<engine::ui::Image>();
    return panel->transform();
}

}  // namespace Screens
