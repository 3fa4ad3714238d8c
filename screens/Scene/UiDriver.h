#pragma once

#include <string>
#include <string_view>

#include "platform/Core/GameObject.h"
#include "platform/Math/Vector.h"
#include "platform/Serialization/JsonTypes.h"

namespace Screens {

// Drives the menu the way a finger would, by object paths, and reads it back as JSON; for tests and the
// host. A path names objects from a scene root down, "KView/Popup/ConfirmPopup/Panel/ConfirmButton";
// a segment "Name#2" is the third of the siblings with that name (cells spawned from one template share a
// name). Main thread only.
class UiDriver final {
public:
    // What an action did: an empty error when it landed, else why it did not.
    struct Result {
        std::string error;
        explicit operator bool() const { return error.empty(); }
    };

    // The object at the path, inactive ones included; null when there is none.
    static engine::GameObject* Find(std::string_view path);
    // The object's path, with "#n" where siblings share its name.
    static std::string PathOf(const engine::GameObject* object);

    // A tap on the object. It must be active in the hierarchy; a control must be interactable and reachable
    // (no canvas group switching interaction or raycasts off above it, its view's hit test on). A button is
    // clicked, a toggle switched, an input field focused; on any other object pointer down, up and click go
    // to the first of it and its parents that handles each.
    static Result Tap(std::string_view path);
    // Focuses the input field at the path as a tap would, then types the keys at its caret ("\b" deletes).
    static Result Type(std::string_view path, std::string_view keys);
    // A drag by delta screen pixels: a scroll view scrolls; on any other object begin-drag, drag and
    // end-drag go to the first of it and its parents that handles each.
    static Result Drag(std::string_view path, engine::Vector2 delta);

    // The subtree at the path (every scene root for an empty path) depth first, one object per entry:
    // "path", "active" (in the hierarchy), "text" (a label's or a field's), "sprite" (an image's sprite
    // name, null without one), "state" (a visual state's name, else its index), "interactable" (a
    // control a tap would reach), "alpha" (canvas groups times the graphic's own), "scale" (local),
    // "position" (world x and y: screen pixels on an overlay canvas). Keys an object has nothing for are
    // left out; numbers are rounded to 0.001. With activeOnly, inactive objects and their children are
    // left out. Null for a path that names nothing.
    static engine::Json Dump(std::string_view path = {}, bool activeOnly = false);
};

}  // namespace Screens
