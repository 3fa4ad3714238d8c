#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Loop/Clock.h"

namespace engine {

// The phases of one frame, in order. Engine systems and game code add steps to them.
enum class LoopPhase { EarlyUpdate, Update, PreLateUpdate, PostLateUpdate, EndOfFrame };

// Steps one frame at a time: time, then every phase's steps in order. The engine's own systems
// install their steps first (behaviour updates, tasks, destroys); steps appended later run after them.
class PlayerLoop {
public:
    using StepFunction = std::function<void()>;

    static void Step();
    static void Run(int frames);

    static void SetClock(std::unique_ptr<Clock> clock);
    static Clock& clock();

    // Appends a step as the last of its phase. A marker names it for removal; markers are unique per phase.
    static bool AppendStep(LoopPhase phase, std::string marker, StepFunction step);
    static bool RemoveStep(LoopPhase phase, std::string_view marker);
    static bool HasStep(LoopPhase phase, std::string_view marker);
    static std::vector<std::string> StepMarkers(LoopPhase phase);

    // True while a frame is being stepped.
    static bool isStepping();

    // Removes every step, resets time and the clock (to a fixed 60 fps clock).
    static void Reset();
};

}  // namespace engine
