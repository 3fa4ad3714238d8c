/*
 * Resolves textual paths to scene objects, sends them taps, keys and drags, and describes subtrees
 * as JSON. Find walks a path down from the scene roots, with Parse splitting off an index and Pick
 * choosing among equal names; PathOf and DumpInto build paths the other way with SegmentOf. Tap,
 * Type and Drag look the object up first, then use the control on it; Tap and Drag fall back to
 * pointer events sent up the hierarchy. No lookup is cached, so each call sees the hierarchy as it
 * stands. Refusals come back as text in Result.
 */
#include "screens/Scene/UiDriver.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/Core/SceneManager.h"
#include "platform/Core/Transform.h"
#include "platform/Input/ExecuteEvents.h"
#include "platform/Input/IBeginDragHandler.h"
#include "platform/Input/IDragHandler.h"
#include "platform/Input/IEndDragHandler.h"
#include "platform/Input/IPointerClickHandler.h"
#include "platform/Input/IPointerDownHandler.h"
#include "platform/Input/IPointerUpHandler.h"
#include "platform/Input/PointerEventData.h"
#include "platform/UI/Button.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Graphic.h"
#include "platform/UI/GraphicRaycaster.h"
#include "platform/UI/Image.h"
#include "platform/UI/InputField.h"
#include "platform/UI/ScrollRect.h"
#include "platform/UI/Text.h"
#include "platform/UI/Toggle.h"
#include "platform/UI/VisualState.h"
#include "toolkit/FigmaImage/FigmaImage.h"

namespace Screens {

namespace {

using Result = UiDriver::Result;

// The name is a view into the path being parsed, so a Segment must not outlive that text.
struct Segment {
    std::string_view name;
    int index = 0;
};

// "Name#2" is the third of that name; a '#' without a number after it belongs to the name.
Segment Parse(std::string_view segment) {
    // Searching from the end lets a name hold a '#' itself: "A#b#2" gives "A#b" and 2.
    const auto hash = segment.rfind('#');
    if (hash == std::string_view::npos || hash + 1 == segment.size()) return {segment, 0};
    int index = 0;
    const std::string_view digits = segment.substr(hash + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole rest must be a number that fits an int; "Cell#2x" or an overflowing number stays a
    // name with index 0.
    if (error != std::errc() || end != digits.data() + digits.size()) return {segment, 0};
    return {segment.substr(0, hash), index};
}

template <typename Objects>
engine::GameObject* Pick(const Objects& objects, const Segment& segment) {
    // Counts just the objects whose name matches: among A, B, A, A the segment "A#2" takes the
    // fourth object. An index past the last match gives null.
    int seen = 0;
    for (engine::GameObject* object : objects) {
        if (object->name() != segment.name) continue;
        if (seen++ == segment.index) return object;
    }
    return nullptr;
}

// The roots of all scenes form one sibling list in scene order, so "#n" counts across scenes.
std::vector<engine::GameObject*> Roots() {
    std::vector<engine::GameObject*> roots;
    for (engine::Scene* scene : engine::SceneManager::AllScenes()) {
        for (engine::GameObject* root : scene->GetRootGameObjects())
            roots.push_back(root);
    }
    return roots;
}

std::vector<engine::GameObject*> Children(const engine::GameObject& object) {
    std::vector<engine::GameObject*> children;
    const engine::Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i)
        children.push_back(transform->GetChild(i)->gameObject());
    return children;
}

// The segment that names the object among its siblings.
std::string SegmentOf(const engine::GameObject& object, const std::vector<engine::GameObject*>& siblings) {
    int index = 0, count = 0;
    for (engine::GameObject* sibling : siblings) {
        if (sibling->name() != object.name()) continue;
        if (sibling == &object) index = count;
        ++count;
    }
    // The index appears as soon as the name repeats, for the first one too: two "Cell" siblings
    // become "Cell#0" and "Cell#1", a lone one stays "Cell".
    return count > 1 ? object.name() + "#" + std::to_string(index) : object.name();
}

Result Refused(std::string_view path, const char* reason) {
    return {std::string(path) + " " + reason};
}

// Raycasts reach the object: no canvas group above blocks them and its nearest hit test is on.
bool Reachable(const engine::GameObject& object) {
    if (!engine::CanvasGroup::BlocksRaycastsAt(object)) return false;
    // The search includes inactive objects, so a raycaster that is off is found and counts as
    // blocking; having none above counts as reachable.
    const auto* raycaster = object.GetComponentInParent<engine::ui::GraphicRaycaster>(true);
    return !raycaster || raycaster->isActiveAndEnabled();
}

// The pointer is placed at the object's own position and no hit test is done there, so an object
// lying over it does not intercept the event.
engine::PointerEventData PointerAt(engine::GameObject& object) {
    engine::PointerEventData data;
    const engine::Vector3 world = object.transform()->position();
    data.position = {world.x, world.y};
    data.pressPosition = data.position;
    data.rawPointerPress = &object;
    data.pointerEnter = &object;
    return data;
}

float Rounded(float value) {
    const float rounded = std::round(value * 1000.0f) / 1000.0f;
    // Turns negative zero into plain zero: -0.0004 rounds to -0.0, which would otherwise keep its
    // sign in the output.
    return rounded == 0.0f ? 0.0f : rounded;
}

engine::Json SpriteName(const std::shared_ptr<engine::Sprite>& sprite) {
    return sprite ? engine::Json(sprite->name()) : engine::Json(nullptr);
}

engine::Json Describe(const engine::GameObject& object, const std::string& path) {
    engine::Json node;
    node["path"] = path;
    node["active"] = object.activeInHierarchy();
    // An input field wins over a label on the same object. The caption of a button from UiBuilder
    // is not found here, as it lies on the "Label" child and shows in that child's entry.
    if (const auto* field = object.GetComponent<engine::ui::InputField>())
        node["text"] = field->text();
    else if (const auto* label = object.GetComponent<engine::ui::Text>())
        node["text"] = label->text();
    if (const auto* image = object.GetComponent<engine::ui::Image>())
        node["sprite"] = SpriteName(image->sprite());
    else if (const auto* shaped = object.GetComponent<Toolkit::Vectrix::FigmaImage>())
        node["sprite"] = SpriteName(shaped->sprite());
    if (const auto* state = object.GetComponent<engine::ui::VisualState>()) {
        const std::string name = state->stateName();
        node["state"] = name.empty() ? engine::Json(state->stateIndex()) : engine::Json(name);
    }
    if (const auto* control = object.GetComponent<engine::ui::Selectable>())
        node["interactable"] = control->IsInteractable() && control->IsRaycastReachable();
    float alpha = engine::CanvasGroup::AlphaAt(object);
    // The graphic's own alpha multiplies that of the groups: 0.5 under a group at 0.5 is reported
    // as 0.25.
    if (const auto* graphic = object.GetComponent<engine::ui::Graphic>()) alpha *= graphic->color().a;
    node["alpha"] = Rounded(alpha);
    const engine::Vector3 scale = object.transform()->localScale();
    node["scale"] = {Rounded(scale.x), Rounded(scale.y), Rounded(scale.z)};
    const engine::Vector3 position = object.transform()->position();
    node["position"] = {Rounded(position.x), Rounded(position.y)};
    return node;
}

void DumpInto(engine::Json& out, const engine::GameObject& object, const std::string& path, bool activeOnly) {
    if (activeOnly && !object.activeInHierarchy()) return;
    out.push_back(Describe(object, path));
    // Segments are made from all children, inactive ones included, so "Cell#1" keeps its number
    // when activeOnly leaves "Cell#0" out.
    const std::vector<engine::GameObject*> children = Children(object);
    for (engine::GameObject* child : children)
        DumpInto(out, *child, path + "/" + SegmentOf(*child, children), activeOnly);
}

}  // namespace

engine::GameObject* UiDriver::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    engine::GameObject* current = nullptr;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const Segment segment = Parse(path.substr(0, slash));
        // A trailing slash leaves an empty rest and ends the walk, so "A/" finds A.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        current = current ? Pick(Children(*current), segment) : Pick(Roots(), segment);
        if (!current) return nullptr;
    }
    return current;
}

std::string UiDriver::PathOf(const engine::GameObject* object) {
    // A null or destroyed object gives an empty path.
    if (!engine::Object::IsAlive(object)) return {};
    const engine::Transform* parent = object->transform()->parent();
    if (!parent) return SegmentOf(*object, Roots());
    return PathOf(parent->gameObject()) + "/" + SegmentOf(*object, Children(*parent->gameObject()));
}

UiDriver::Result UiDriver::Tap(std::string_view path) {
    engine::GameObject* object = Find(path);
    if (!object) return Refused(path, "names no object");
    if (!object->activeInHierarchy()) return Refused(path, "is not active");
    // The first control found decides the result and ends the call, so the pointer events below
    // are for objects without one.
    if (auto* button = object->GetComponent<engine::ui::Button>())
        return button->Click() ? Result() : Refused(path, "is not interactable");
    if (auto* toggle = object->GetComponent<engine::ui::Toggle>())
        return toggle->Click() ? Result() : Refused(path, "is not interactable");
    if (auto* field = object->GetComponent<engine::ui::InputField>())
        return field->ActivateInputField() ? Result() : Refused(path, "is not interactable");
    if (!Reachable(*object)) return Refused(path, "takes no taps");
    engine::PointerEventData data = PointerAt(*object);
    data.eligibleForClick = true;
    // Each event looks for its own handler from the object upwards, so the three may land on
    // different objects; the tap counts if at least one lands.
    engine::GameObject* pressed = engine::ExecuteEvents::ExecuteHierarchy<engine::IPointerDownHandler>(
        object, data, &engine::IPointerDownHandler::OnPointerDown);
    // Set between down and up, so that the later handlers can see who took the press; null if
    // nobody did.
    data.pointerPress = pressed;
    engine::GameObject* released = engine::ExecuteEvents::ExecuteHierarchy<engine::IPointerUpHandler>(
        object, data, &engine::IPointerUpHandler::OnPointerUp);
    engine::GameObject* clicked = engine::ExecuteEvents::ExecuteHierarchy<engine::IPointerClickHandler>(
        object, data, &engine::IPointerClickHandler::OnPointerClick);
    if (!pressed && !released && !clicked) return Refused(path, "has nothing that takes a tap");
    return {};
}

UiDriver::Result UiDriver::Type(std::string_view path, std::string_view keys) {
    engine::GameObject* object = Find(path);
    if (!object) return Refused(path, "names no object");
    auto* field = object->GetComponent<engine::ui::InputField>();
    if (!field) return Refused(path, "is no input field");
    if (!object->activeInHierarchy()) return Refused(path, "is not active");
    // A field that already has focus is not activated again; if activation fails, no key is typed.
    if (!field->isFocused() && !field->ActivateInputField()) return Refused(path, "is not interactable");
    return field->Type(keys) ? Result() : Refused(path, "takes no keys");
}

UiDriver::Result UiDriver::Drag(std::string_view path, engine::Vector2 delta) {
    engine::GameObject* object = Find(path);
    if (!object) return Refused(path, "names no object");
    if (!object->activeInHierarchy()) return Refused(path, "is not active");
    // Applies to a scroll view on this very object; a path to one of its cells takes the event
    // route below.
    if (auto* scroll = object->GetComponent<engine::ui::ScrollRect>())
        return scroll->Drag(delta) ? Result() : Refused(path, "cannot be dragged");
    if (!Reachable(*object)) return Refused(path, "takes no drags");
    engine::PointerEventData data = PointerAt(*object);
    data.dragging = true;
    engine::GameObject* target = engine::ExecuteEvents::ExecuteHierarchy<engine::IBeginDragHandler>(
        object, data, &engine::IBeginDragHandler::OnBeginDrag);
    data.pointerDrag = target;
    data.delta = delta;
    // pressPosition stays at the start, so handlers can measure the travel: from (100, 200) a
    // delta of (0, 50) gives position (100, 250) in one step.
    data.position += delta;
    engine::GameObject* dragged = engine::ExecuteEvents::ExecuteHierarchy<engine::IDragHandler>(
        object, data, &engine::IDragHandler::OnDrag);
    // The end handler sees the pointer at rest where the drag left it, with no further movement.
    data.delta = {0, 0};
    data.dragging = false;
    engine::GameObject* ended = engine::ExecuteEvents::ExecuteHierarchy<engine::IEndDragHandler>(
        object, data, &engine::IEndDragHandler::OnEndDrag);
    if (!target && !dragged && !ended) return Refused(path, "has nothing that takes a drag");
    return {};
}

engine::Json UiDriver::Dump(std::string_view path, bool activeOnly) {
    engine::Json out = engine::Json::array();
    if (path.empty()) {
        const std::vector<engine::GameObject*> roots = Roots();
        for (engine::GameObject* root : roots)
            DumpInto(out, *root, SegmentOf(*root, roots), activeOnly);
        return out;
    }
    const engine::GameObject* object = Find(path);
    // JSON null marks an unknown path, while an inactive object under activeOnly gives an empty
    // array.
    if (!object) return nullptr;
    // The path is rebuilt, not echoed: asking for "Cell" reports "Cell#0" when siblings share the
    // name.
    DumpInto(out, *object, PathOf(object), activeOnly);
    return out;
}

}  // namespace Screens
