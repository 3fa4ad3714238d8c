/*
 * Checks a chain of registered hooks in which each hook receives a continuation and the next one
 * runs when it is called. After the last hook has handed on, the callback given to TriggerHooks
 * runs. The chain is static, so the fixture resets it around each test, and the calls vector
 * records the order of what ran.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "services_sdk/Core/KelQTXHook.h"
#include "services_sdk/tests/SdkTest.h"

namespace QTX {
namespace {

using engine::LogType;
using Hook = KelQTX::Hook;

class KelQTXHookTest : public testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Hook::Reset();
    }
    void TearDown() override {
        // The registered lambdas capture this fixture, so the chain is reset while the fixture
        // still exists.
        Hook::Reset();
        SdkTest::TearDown();
    }
    void Trigger() {
        Hook::TriggerHooks([this] { calls.push_back("complete"); });
    }

    std::vector<std::string> calls;
};

TEST_F(KelQTXHookTest, HooksThatHandOnAtOnceAllRunInsideTheTrigger) {
    for (const std::string name : {"a", "b", "c"}) {
        // The name is captured by value because the loop variable ends with its pass, long before
        // the hook runs.
        Hook::Register([this, name](Hook::Continuation next) {
            calls.push_back(name);
            next();
        });
    }
    EXPECT_EQ(Hook::Count(), 3);
    Trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "complete"}));
    EXPECT_TRUE(Hook::isCompleted());
    // After completion a new hook and a second trigger are each refused with a warning, while Next
    // does nothing and logs nothing. The calls therefore stay at four: a, b, c and complete.
    Hook::Register([](Hook::Continuation) {});
    Trigger();
    Hook::Next();
    EXPECT_EQ(Lines(LogType::Warning),
              (std::vector<std::string>{"KelQTX Add happen too late: Hook completed!",
                                        "KelQTX Multiple calls TriggerHooks - should call once!"}));
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(KelQTXHookTest, AHookWaitsForItsContinuationWhichWorksOnce) {
    // Kept outside the hook so that the test decides when the chain goes on.
    Hook::Continuation held;
    Hook::Register([&](Hook::Continuation next) {
        calls.push_back("waiting");
        held = next;
    });
    Hook::Register([this](Hook::Continuation next) {
        calls.push_back("second");
        next();
    });
    Trigger();
    EXPECT_EQ(calls, std::vector<std::string>{"waiting"});
    EXPECT_TRUE(Hook::isStarted());
    EXPECT_FALSE(Hook::isCompleted());
    held();
    // A spent continuation is ignored; otherwise a second or complete would be recorded twice.
    held();
    EXPECT_EQ(calls, (std::vector<std::string>{"waiting", "second", "complete"}));
}

struct ThrowCase {
    // Becomes part of the test name, where googletest accepts only letters, digits and
    // underscores.
    std::string name;
    bool continuesFirst;
};

class KelQTXHookThrowTest : public KelQTXHookTest, public ::testing::WithParamInterface<ThrowCase> {};

// With continuesFirst the next hook and the completion run nested inside the first hook, and only
// then does the exception arrive, so it must not advance the chain again. Without it, the
// exception itself moves the chain on. Both ways give the same calls and a single warning.
TEST_P(KelQTXHookThrowTest, AThrowingHookIsSkippedAndTheNextRunsOnce) {
    const bool continuesFirst = GetParam().continuesFirst;
    Hook::Register([continuesFirst](Hook::Continuation next) {
        if (continuesFirst) next();
        throw std::runtime_error("hook broke");
    });
    Hook::Register([this](Hook::Continuation next) {
        calls.push_back("next");
        next();
    });
    Trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "complete"}));
    EXPECT_EQ(Lines(LogType::Warning),
              std::vector<std::string>{"Exception while triggering hook: std::runtime_error: hook broke"});
}

INSTANTIATE_TEST_SUITE_P(Hooks, KelQTXHookThrowTest,
                         ::testing::Values(ThrowCase{"before_continuing", false},
                                           ThrowCase{"after_continuing", true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(KelQTXHookTest, MissingHooksAreRefused) {
    Hook::Register(nullptr);
    EXPECT_EQ(Hook::Count(), 0);
    EXPECT_EQ(Lines(LogType::Warning), std::vector<std::string>{"KelQTX Hook is null???"});
}

}  // namespace
}  // namespace QTX
