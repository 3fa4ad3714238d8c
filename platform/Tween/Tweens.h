#pragma once

#include <memory>

#include "platform/Tween/Tween.h"

namespace engine {

// The running tweens, stepped once per frame in the post-late-update phase (after the behaviours'
// LateUpdate, before the end-of-frame destroys). A tween made during a step starts on the next frame.
// A callback that throws is logged and its tween killed. Main thread only.
class Tweens {
public:
    static constexpr const char* StepMarker = "engine.Tweens";

    // A running float tween; keep the handle to kill or inspect it.
    static std::shared_ptr<Tween> To(float from, float to, float duration, Tween::UpdateFunction onUpdate);

    // Kills every tween linked to the object.
    static int Kill(const Object* target, bool complete = false);
    static void KillAll();
    static int activeCount();

    // Appends the frame step; called by Runtime::Initialize.
    static void Install();
    // Advances every tween by one frame.
    static void Step();
    // Forgets every tween without calling anything; called by Runtime::Shutdown.
    static void Reset();
};

}  // namespace engine
