#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/Async/TaskScheduler.h"
#include "platform/Loop/Clock.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"

namespace engine::testing {

// A frame loop at a fixed 60 fps with the task scheduler installed; shut down and reset after each test.
class TaskLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerLoop::Reset();
        TaskScheduler::Install();
        PlayerLoop::SetClock(std::make_unique<FixedClock>(1.0 / 60));
    }
    void TearDown() override {
        TaskScheduler::Shutdown();
        PlayerLoop::Reset();
    }

    // Steps frames until done() holds (at most limit frames) and returns the frame it held in, or -1.
    static int StepUntil(const std::function<bool()>& done, int limit = 1000) {
        for (int i = 0; i < limit && !done(); ++i)
            PlayerLoop::Step();
        return done() ? Time::frameCount() : -1;
    }

    // Runs action once, in the given phase of the next frame stepped.
    static void RunInNextFrame(LoopPhase phase, std::function<void()> action) {
        const std::string marker = "test.once." + std::to_string(_nextMarker++);
        PlayerLoop::AppendStep(phase, marker, [phase, marker, action = std::move(action)] {
            PlayerLoop::RemoveStep(phase, marker);
            action();
        });
    }

private:
    static inline int _nextMarker = 0;
};

}  // namespace engine::testing
