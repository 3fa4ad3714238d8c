/*
 * Runs a small state machine through Animator and checks which state it is in, when states end and
 * what its logs hold. Triggers, parameters and end times move the machine during Step, while Play
 * changes the state directly. When a state ends, the callbacks added for it run and onStateEnd
 * reports its name, which the fixture gathers in a list. Frames last 1/60 s, so a state of 0.5 s
 * ends on its 30th step.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Events/Delegate.h"
#include "platform/Loop/Time.h"
#include "platform/UI/Animator.h"
#include "platform/tests/support/EngineTest.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

// A fresh machine is built for each test. The onStateEnd handler captures the fixture and appends
// to its list, so the list shows both the order and the number of ends.
class AnimatorTest : public testing::EngineTest {
protected:
    // A toast's machine: idle until "Show", then half a second in, then "Hide" for half a second.
    void SetUp() override {
        EngineTest::SetUp();
        animator = GameObject::Create("Toast")->AddComponent<Animator>();
        animator->AddState("Idle", 0.0f);
        animator->AddState("Show", 0.5f);
        animator->AddState("Hide", 0.5f);
        // The empty source name does not bind the transition to one state, so it can be taken from
        // "Idle". The next one applies in "Show" only.
        animator->AddTriggerTransition("", "Show", "Show");
        animator->AddTriggerTransition("Show", "Hide", "Hide");
        animator->onStateEnd +=
            Delegate<const std::string&>::Lambda([this](const std::string& s) { ended.push_back(s); });
    }

    Animator* animator = nullptr;
    Strings ended;
};

TEST_F(AnimatorTest, TriggerEntersStateAndEndFiresAfterItsLengthOnce) {
    int showEnds = 0;
    animator->AddEndCallback("Show", [&] { ++showEnds; });
    // "Idle" has length 0, so it is entered and ends in this first step. That is why it heads the
    // list of ended states below.
    Step();
    EXPECT_EQ(animator->currentState(), "Idle");

    animator->SetTrigger("Show");
    // Counted from SetTrigger, 29 steps leave the state just short of its 0.5 s and the next one
    // ends it. Taking the transition has used up the trigger.
    Step(29);
    EXPECT_EQ(animator->currentState(), "Show");
    EXPECT_FALSE(animator->GetTrigger("Show"));
    EXPECT_EQ(showEnds, 0);
    Step();
    EXPECT_EQ(showEnds, 1);
    // A state that does not loop stays current after its end without ending again.
    Step(60);
    EXPECT_EQ(showEnds, 1);

    EXPECT_EQ(animator->triggerLog(), Strings{"Show"});
    EXPECT_EQ(animator->stateLog(), (Strings{"Idle", "Show"}));
    EXPECT_EQ(ended, (Strings{"Idle", "Show"}));
}

TEST_F(AnimatorTest, TriggerWithoutTransitionWaitsUntilResetOrUsable) {
    Step();
    // "Hide" can be taken from "Show" only, so in "Idle" the trigger stays set and is not dropped.
    animator->SetTrigger("Hide");
    Step(5);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_TRUE(animator->GetTrigger("Hide"));

    // Pending from before, it moves the machine on as soon as the state allows it.
    animator->SetTrigger("Show");
    // Two steps are enough for both moves, Idle to Show and then Show to Hide, as the older
    // trigger is still pending.
    Step(2);
    EXPECT_EQ(animator->currentState(), "Hide");

    // Play enters "Show" without a trigger. The reset comes before any step, so the machine never
    // gets to act on "Hide".
    animator->Play("Show");
    animator->SetTrigger("Hide");
    animator->ResetTrigger("Hide");
    Step(5);
    EXPECT_EQ(animator->currentState(), "Show");
}

TEST_F(AnimatorTest, ConditionsOnParametersGateTransitions) {
    using Mode = Animator::Condition::Mode;
    // The setters are plain function pointers, so the lambdas in the table must not capture. The
    // second case sets nothing: a parameter that was never set reads as false. Greater is strict,
    // so a streak of 2 does not pass a threshold of 2.
    struct Case {
        Animator::Condition condition;
        void (*set)(Animator&);
        bool taken;
    };
    const Case cases[] = {
        {{Mode::If, "Showing"}, [](Animator& a) { a.SetBool("Showing", true); }, true},
        {{Mode::If, "Showing"}, [](Animator&) {}, false},
        {{Mode::IfNot, "Showing"}, [](Animator& a) { a.SetBool("Showing", false); }, true},
        {{Mode::Greater, "Streak", 2}, [](Animator& a) { a.SetInteger("Streak", 3); }, true},
        {{Mode::Greater, "Streak", 2}, [](Animator& a) { a.SetInteger("Streak", 2); }, false},
        {{Mode::Less, "Speed", 0.5f}, [](Animator& a) { a.SetFloat("Speed", 0.25f); }, true},
        {{Mode::Equals, "Streak", 4}, [](Animator& a) { a.SetInteger("Streak", 4); }, true},
        {{Mode::NotEqual, "Streak", 4}, [](Animator& a) { a.SetInteger("Streak", 4); }, false},
    };
    for (const auto& c : cases) {
        auto* machine = GameObject::Create("Bubble")->AddComponent<Animator>();
        machine->AddState("Off", 1.0f);
        machine->AddState("On", 1.0f);
        machine->AddTransition({"Off", "On", {c.condition}, false});
        c.set(*machine);
        // One step is far less than the 1 s length of "Off", so only the condition can have caused
        // a change.
        Step();
        EXPECT_EQ(machine->currentState(), c.taken ? "On" : "Off") << c.condition.parameter;
    }
}

TEST_F(AnimatorTest, ExitTimeTransitionFollowsTheEndUnlessACallbackPlaysAnotherState) {
    animator->AddState("Hold", 1.0f, true);
    // The last field makes the transition wait for the end of "Show"; it needs no trigger and has
    // no conditions.
    animator->AddTransition({"Show", "Hold", {}, true});
    animator->Play("Show");
    Step(29);
    EXPECT_EQ(animator->currentState(), "Show");
    Step();
    EXPECT_EQ(animator->currentState(), "Hold");
    // A looping state ends once per cycle.
    Step(120);
    EXPECT_EQ(ended, (Strings{"Show", "Hold", "Hold"}));

    // The callback and the exit transition now compete for the same end. The state played by the
    // callback wins, so the machine is in "Idle" and not in "Hold".
    animator->AddEndCallback("Show", [this] { animator->Play("Idle"); });
    animator->Play("Show");
    Step(30);
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, EndCallbackAddedByACallbackRunsFromTheNextEnd) {
    int inner = 0;
    // Each end of "Show" adds another inner callback. The first end only adds one; the second runs
    // that one and adds a second that has not run yet, hence 1 and not 2.
    animator->AddEndCallback("Show", [&] { animator->AddEndCallback("Show", [&] { ++inner; }); });
    animator->Play("Show");
    Step(30);
    EXPECT_EQ(inner, 0);
    animator->Play("Show");
    Step(30);
    EXPECT_EQ(inner, 1);
}

// A machine that runs all match long must not log without bound, yet a reader keeping its place in the
// log sees every entry it read in time.
TEST_F(AnimatorTest, LogsHoldTheLatestEntriesAndNumberEveryOne) {
    // Enough entries to go round the log three times and one further. The last index is 3 *
    // kLogCapacity, so the "Show" expected there relies on that product being even.
    constexpr std::size_t kEntered = 3 * Animator::kLogCapacity + 1;
    Strings expected;
    for (std::size_t i = 0; i < kEntered; ++i) {
        const char* state = i % 2 == 0 ? "Show" : "Hide";
        // No step is made, so this also shows that a trigger is logged when it is set and not when
        // a transition uses it.
        animator->SetTrigger(state);
        animator->Play(state);
        expected.emplace_back(state);
    }
    expected.erase(expected.begin(), expected.end() - Animator::kLogCapacity);
    EXPECT_EQ(animator->stateLog(), expected);
    EXPECT_EQ(animator->triggerLog(), expected);
    // count() is the number of entries ever written, not the number held, and the index is that
    // running number. A reader can thus keep its position while old entries drop out.
    EXPECT_EQ(animator->enteredStates().count(), kEntered);
    EXPECT_EQ(animator->enteredStates()[kEntered - 1], "Show");

    animator->ClearLogs();
    EXPECT_TRUE(animator->stateLog().empty());
    animator->Play("Idle");
    EXPECT_EQ(animator->stateLog(), Strings{"Idle"});
    // Clearing empties the log but does not restart the numbering, so positions kept by readers
    // stay valid.
    EXPECT_EQ(animator->enteredStates().count(), kEntered + 1);
}

TEST_F(AnimatorTest, TimeScaleStopsNormalModeButNotUnscaledMode) {
    // The second argument is a fraction of the length: 0.5 of 0.5 s starts at 0.25 s.
    animator->Play("Show", 0.5f);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.25f);
    Time::setTimeScale(0.0f);
    Step(30);
    EXPECT_TRUE(ended.empty());
    animator->setUpdateMode(Animator::UpdateMode::UnscaledTime);
    // The remaining 0.25 s takes 15 unscaled frames. The 30 frames spent at scale 0 are not made
    // up for after the switch of mode.
    Step(15);
    EXPECT_EQ(ended, Strings{"Show"});
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, PlayingUnknownStateIsLoggedAndChangesNothing) {
    testing::LogCapture log;
    animator->Play("Show");
    animator->Play("Spin");
    EXPECT_EQ(animator->currentState(), "Show");
    EXPECT_TRUE(log.Contains(LogType::Warning, "no state 'Spin'"));
}

}  // namespace
}  // namespace engine
