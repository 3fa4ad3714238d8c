/*
 * Checks that runtime systems start in the order they were added and stop in reverse. Two systems
 * write to a shared journal from their start and stop callbacks, and the test compares the whole
 * journal after a start, a restart and two shutdowns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Loop/PlayerLoop.h"
#include "platform/Runtime/Runtime.h"
#include "platform/Tween/Tweens.h"

namespace {

// A function-local static is built on first use, so the callbacks can write to it however early
// they run.
std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

// Registered once for the whole test program, as a system registers itself at program load.
void RegisterSystemsOnce() {
    // The static initialiser runs once per process. Without it a repeated test run would add the
    // systems again and double the journal.
    static const bool registered = [] {
        engine::Runtime::AddSystem([] { journal().push_back("up 1"); },
                                   [] { journal().push_back("down 1"); });
        engine::Runtime::AddSystem([] { journal().push_back("up 2"); },
                                   [] { journal().push_back("down 2"); });
        return true;
    }();
    (void)registered;
}

TEST(RuntimeSystemsTest, SystemsComeUpInOrderAndGoDownInReverse) {
    RegisterSystemsOnce();
    // The journal outlives the test, so entries from an earlier run have to go first.
    journal().clear();
    engine::Runtime::Initialize();
    EXPECT_TRUE(engine::PlayerLoop::HasStep(engine::LoopPhase::PostLateUpdate, engine::Tweens::StepMarker));
    engine::Runtime::Initialize();  // a restart goes down first
    engine::Runtime::Shutdown();
    engine::Runtime::Shutdown();  // nothing to do
    EXPECT_EQ(journal(), (std::vector<std::string>{"up 1", "up 2", "down 2", "down 1", "up 1", "up 2",
                                                   "down 2", "down 1"}));
}

}  // namespace
