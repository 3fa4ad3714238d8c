#pragma once

#include <cstdint>
#include <vector>

#include "platform/Input/KeyCode.h"
#include "platform/Input/PointerAction.h"
#include "platform/Input/Touch.h"
#include "platform/Math/Vector.h"

namespace engine {

// Pointer and key input as the host and tests inject it. Injected changes queue up and are applied, in the
// order they were made, at the input step of the next frame (early in the frame, before any behaviour's
// Update); the event system then turns that frame's changes into pointer events. Several pointers may be
// down at once, each under its own id. Main thread only.
class Input {
public:
    static void PressPointer(int32_t pointerId, const Vector2& screenPosition);
    static void MovePointer(int32_t pointerId, const Vector2& screenPosition);
    // Releases the pointer where it last was.
    static void ReleasePointer(int32_t pointerId);

    // The changes applied in this frame's input step, in order. A press of a pointer that is already
    // down, or a move or release of one that is not, is dropped with a warning.
    static const std::vector<PointerAction>& frameActions();
    // The pointers that are down, or were released this frame, in the order they were pressed.
    static const std::vector<Touch>& touches();
    static int touchCount();
    // The touch at index, or a default touch (with a logged error) for an index out of range.
    static Touch GetTouch(int index);

    // A key goes down (or up) at the next frame's input step; pressing a held key, or releasing one that
    // is not held, changes nothing.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // The key is held now (a key pressed and released in the same frame is not).
    static bool GetKey(KeyCode key);
    // The key went down, or came up, in this frame's input step. All three read false once the loop was
    // reset, until keys are injected again.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Adds the input step to the frame loop when it is not there (after an engine restart the pointer
    // and key state starts empty again). Injection calls this itself.
    static void EnsureInstalled();

private:
    static void Step();
    static void ApplyAction(const PointerAction& action);
    static void ApplyKey(KeyCode key, bool press);
};

}  // namespace engine
