#include "toolkit/UIViewManager/BackKey.h"

#include "platform/Loop/PlayerLoop.h"

namespace Toolkit::Views {
namespace {

constexpr const char* kStepMarker = "toolkit.BackKey";

struct KeyState {
    bool pressed = false;
    bool down = false;
};

KeyState& state() {
    static KeyState keyState;
    return keyState;
}

bool Installed() {
    return engine::PlayerLoop::HasStep(engine::LoopPhase::EarlyUpdate, kStepMarker);
}

}  // namespace

void BackKey::Press() {
    EnsureInstalled();
    state().pressed = true;
}

// A loop that was reset since the last press has dropped the step, and with it any stale key state.
bool BackKey::GetDown() {
    return Installed() && state().down;
}

void BackKey::Step() {
    auto& key = state();
    key.down = key.pressed;
    key.pressed = false;
}

void BackKey::EnsureInstalled() {
    if (Installed()) return;
    state() = {};
    engine::PlayerLoop::AppendStep(engine::LoopPhase::EarlyUpdate, kStepMarker, [] { Step(); });
}

}  // namespace Toolkit::Views
