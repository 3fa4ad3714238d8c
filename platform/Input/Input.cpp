/*
 * Queues injected key and pointer changes and applies them in one batch per frame. Each injection
 * first makes sure the loop has the input step, then appends to a pending list in the one shared
 * state. Step, run by the loop, empties those lists, keys before pointers, and from them updates
 * the keys, the frame's accepted actions and the touches. The getters read what the last step
 * left, so a change stays invisible until the next one.
 */
#include "platform/Input/Input.h"

#include <algorithm>
#include <string_view>

#include "platform/Log/Debug.h"
#include "platform/Loop/PlayerLoop.h"

namespace engine {
namespace {

constexpr std::string_view kStepMarker = "engine.Input";

struct PointerState {
    int32_t id = 0;
    Vector2 position{0, 0};
    // The pointer's position when the frame began, or its press position if it went down this
    // frame; the touch delta is measured from here.
    Vector2 frameStart{0, 0};
    bool pressedThisFrame = false;
    // A released pointer stays listed until the next step so that its touch can be reported as
    // Ended.
    bool released = false;
};

struct KeyAction {
    KeyCode key = KeyCode::None;
    bool press = false;
};

struct InputState {
    std::vector<KeyAction> pendingKeys;
    std::vector<KeyCode> heldKeys;
    std::vector<KeyCode> keysDown;
    std::vector<KeyCode> keysUp;
    std::vector<PointerAction> pending;
    std::vector<PointerAction> frameActions;
    std::vector<PointerState> pointers;
    std::vector<Touch> touches;
};

InputState& state() {
    static InputState instance;
    return instance;
}

// The result points into the vector, so adding or erasing a pointer can leave it dangling.
PointerState* FindPointer(int32_t id) {
    auto& pointers = state().pointers;
    const auto found =
        std::find_if(pointers.begin(), pointers.end(), [id](const PointerState& p) { return p.id == id; });
    return found == pointers.end() ? nullptr : &*found;
}

void Queue(PointerAction action) {
    // Installing comes first because it may reset the whole state, which would wipe an action
    // queued before it.
    Input::EnsureInstalled();
    state().pending.push_back(action);
}

bool Has(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool Installed() {
    return PlayerLoop::HasStep(LoopPhase::EarlyUpdate, kStepMarker);
}

// A loop reset since the last injection dropped the input step; what was held then is no longer so.
bool HasLive(const std::vector<KeyCode>& keys, KeyCode key) {
    return Installed() && Has(keys, key);
}

void QueueKey(KeyAction action) {
    Input::EnsureInstalled();
    state().pendingKeys.push_back(action);
}

}  // namespace

void Input::PressKey(KeyCode key) {
    QueueKey({key, true});
}

void Input::ReleaseKey(KeyCode key) {
    QueueKey({key, false});
}

bool Input::GetKey(KeyCode key) {
    return HasLive(state().heldKeys, key);
}

bool Input::GetKeyDown(KeyCode key) {
    return HasLive(state().keysDown, key);
}

bool Input::GetKeyUp(KeyCode key) {
    return HasLive(state().keysUp, key);
}

void Input::PressPointer(int32_t pointerId, const Vector2& screenPosition) {
    Queue({PointerAction::Kind::Press, pointerId, screenPosition});
}

void Input::MovePointer(int32_t pointerId, const Vector2& screenPosition) {
    Queue({PointerAction::Kind::Move, pointerId, screenPosition});
}

void Input::ReleasePointer(int32_t pointerId) {
    Queue({PointerAction::Kind::Release, pointerId, {}});
}

const std::vector<PointerAction>& Input::frameActions() {
    return state().frameActions;
}

const std::vector<Touch>& Input::touches() {
    return state().touches;
}

int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = state().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Debug::LogErrorFormat("[Input] Touch index {} out of range ({} touches)", index, touches.size());
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

void Input::EnsureInstalled() {
    if (Installed()) return;
    // Without the step in the loop, whatever was held or queued belongs to an earlier run and is
    // dropped.
    state() = {};
    PlayerLoop::AppendStep(LoopPhase::EarlyUpdate, std::string(kStepMarker), [] { Step(); });
}

void Input::ApplyAction(const PointerAction& action) {
    auto& input = state();
    PointerState* pointer = FindPointer(action.pointerId);
    // A pointer released earlier in this frame is still listed but counts as up, so a second
    // release is rejected while a new press is accepted.
    const bool down = pointer && !pointer->released;
    switch (action.kind) {
        case PointerAction::Kind::Press:
            if (down) {
                Debug::LogWarningFormat("[Input] Pointer {} is already down", action.pointerId);
                return;
            }
            // A pointer released earlier this frame may come down again; it keeps its place.
            if (pointer) {
                *pointer = {action.pointerId, action.position, action.position, true, false};
            } else {
                input.pointers.push_back({action.pointerId, action.position, action.position, true, false});
            }
            input.frameActions.push_back(action);
            return;
        case PointerAction::Kind::Move:
        case PointerAction::Kind::Release:
            if (!down) {
                Debug::LogWarningFormat("[Input] Pointer {} is not down", action.pointerId);
                return;
            }
            if (action.kind == PointerAction::Kind::Move) {
                pointer->position = action.position;
                input.frameActions.push_back(action);
            } else {
                pointer->released = true;
                // The queued release carries no position, so the last known one is filled in for
                // readers of the frame's actions.
                input.frameActions.push_back({action.kind, action.pointerId, pointer->position});
            }
            return;
    }
}

void Input::ApplyKey(KeyCode key, bool press) {
    auto& input = state();
    if (press == Has(input.heldKeys, key)) return;
    if (press) {
        input.heldKeys.push_back(key);
        // Press, release and press again within one frame would list the key twice; with the check
        // it is once in keysDown, once in keysUp, and ends up held.
        if (!Has(input.keysDown, key)) input.keysDown.push_back(key);
        return;
    }
    std::erase(input.heldKeys, key);
    if (!Has(input.keysUp, key)) input.keysUp.push_back(key);
}

void Input::Step() {
    auto& input = state();
    input.keysDown.clear();
    input.keysUp.clear();
    const auto pendingKeys = std::move(input.pendingKeys);
    // A moved-from vector has no promised contents, so it is cleared explicitly before new changes
    // are queued.
    input.pendingKeys.clear();
    for (const auto& action : pendingKeys)
        ApplyKey(action.key, action.press);

    // Last frame's releases go before the new actions are applied; erasing them any later would
    // also drop this frame's releases before they are reported.
    std::erase_if(input.pointers, [](const PointerState& p) { return p.released; });
    for (auto& pointer : input.pointers) {
        pointer.frameStart = pointer.position;
        pointer.pressedThisFrame = false;
    }
    input.frameActions.clear();
    const auto pending = std::move(input.pending);
    input.pending.clear();
    for (const auto& action : pending)
        ApplyAction(action);

    input.touches.clear();
    for (const auto& pointer : input.pointers) {
        // Release wins over press, and press over movement. A pointer pressed at (10, 10) and
        // moved to (15, 10) in one frame reads Began with delta (5, 0); a held one that moves away
        // and back within the frame reads Stationary.
        TouchPhase phase = TouchPhase::Stationary;
        if (pointer.released) {
            phase = TouchPhase::Ended;
        } else if (pointer.pressedThisFrame) {
            phase = TouchPhase::Began;
        } else if (pointer.position != pointer.frameStart) {
            phase = TouchPhase::Moved;
        }
        input.touches.push_back({pointer.id, pointer.position, pointer.position - pointer.frameStart, phase});
    }
}

}  // namespace engine
