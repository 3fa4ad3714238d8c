/*
 * Exercises a process-wide event bus that maps a hook (a name with an optional target and tag) to
 * handlers of one argument type. Recorder supplies handlers that log their calls, and the fixture
 * remembers the hooks used so that TearDown can empty the bus between tests. Several tests change
 * the bus from inside a handler: a trigger walks a snapshot of the handlers taken from a pool, yet
 * skips those removed meanwhile. The last test checks hook equality and hashing without the bus.
 */
#include "toolkit/com.toolkit.utility/KelEventBus.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"
#include "toolkit/com.toolkit.utility/HashUtility.h"

namespace Baseplex::Utility {
namespace {

constexpr const char* kHook = "FORCE_END_GAME";

// Records the calls of its handlers; its handlers are member delegates, so registering one twice is the
// same handler.
class Recorder {
public:
    std::vector<std::string> calls;

    void OnRank(int32_t rank) { calls.push_back("rank " + std::to_string(rank)); }
    void OnEmpty(KelEmptyEventArgs) { calls.push_back("empty"); }

    engine::Delegate<int32_t> rank() { return {this, &Recorder::OnRank}; }
    engine::Delegate<KelEmptyEventArgs> empty() { return {this, &Recorder::OnEmpty}; }
};

class KelEventBusTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        // The bus is process-wide: leave it as found.
        for (const KelEventHook& hook : registered) {
            // A hook may hold just one of these three handlers, or none by now, so this relies on
            // Unregister ignoring handlers and hooks it does not find. Handlers built with
            // Delegate::Owned are not covered here; tests that use them must remove them
            // themselves, or the check for an empty bus fails.
            KelEventBus::Unregister<int32_t>(hook, first.rank());
            KelEventBus::Unregister<int32_t>(hook, second.rank());
            KelEventBus::Unregister<KelEmptyEventArgs>(hook, first.empty());
        }
        EXPECT_TRUE(KelEventBus::events().empty());
        EngineTest::TearDown();
    }

    // Use this for a recorder's rank handler so that TearDown finds the hook. Code that calls
    // KelEventBus::Register directly has to push the hook to registered or unregister by hand.
    void RegisterRank(const KelEventHook& hook, Recorder& recorder) {
        registered.push_back(hook);
        KelEventBus::Register<int32_t>(hook, recorder.rank());
    }

    Recorder first;
    Recorder second;
    std::vector<KelEventHook> registered;
};

TEST_F(KelEventBusTest, RegisteringTwiceCallsOnce) {
    RegisterRank(kHook, first);
    RegisterRank(kHook, first);
    KelEventBus::Trigger(kHook, int32_t{1});
    EXPECT_EQ(first.calls, std::vector<std::string>{"rank 1"});
}

TEST_F(KelEventBusTest, AHookFromANameMissesHandlersWithATargetOrATag) {
    auto* target = engine::GameObject::Create("Target");
    // The tag is identified through its address, so the trigger further down has to pass this same
    // variable.
    const int tag = 0;
    RegisterRank(KelEventHook(kHook, target), first);
    RegisterRank(KelEventHook(kHook, nullptr, &tag), second);
    // A bare name becomes a hook with neither target nor tag, which equals neither of the two
    // registered hooks.
    KelEventBus::Trigger(kHook, int32_t{2});
    EXPECT_TRUE(first.calls.empty());
    EXPECT_TRUE(second.calls.empty());

    KelEventBus::Trigger<int32_t>(kHook, target, 3);
    KelEventBus::Trigger(KelEventHook(kHook, nullptr, &tag), int32_t{4});
    EXPECT_EQ(first.calls, std::vector<std::string>{"rank 3"});
    EXPECT_EQ(second.calls, std::vector<std::string>{"rank 4"});
}

TEST_F(KelEventBusTest, TriggersReachOnlyHandlersOfTheirArgumentType) {
    RegisterRank(kHook, first);
    KelEventBus::Register<KelEmptyEventArgs>(kHook, first.empty());
    KelEventBus::Trigger(kHook, int32_t{1});
    EXPECT_EQ(first.calls, std::vector<std::string>{"rank 1"});
    first.calls.clear();
    KelEventBus::Trigger(kHook);
    EXPECT_EQ(first.calls, std::vector<std::string>{"empty"});
    first.calls.clear();
    // There is no conversion between argument types: a float or an int64_t does not reach the
    // int32_t handler, even where the value would fit. Callers therefore spell out int32_t{...}
    // when they trigger.
    KelEventBus::Trigger(kHook, 1.5f);
    KelEventBus::Trigger(kHook, int64_t{1});
    EXPECT_TRUE(first.calls.empty());
}

TEST_F(KelEventBusTest, AHandlerUnregisteredByAnEarlierOneIsNotCalled) {
    int calls = 0;
    // Whichever runs first removes the other.
    const auto a = engine::Delegate<int32_t>::Owned(&first, [&](int32_t) { ++calls; });
    const auto b = engine::Delegate<int32_t>::Owned(&second, [&](int32_t) { ++calls; });
    KelEventBus::Register<int32_t>(kHook, engine::Delegate<int32_t>::Owned(&first, [&](int32_t) {
                                       ++calls;
                                       KelEventBus::Unregister<int32_t>(kHook, b);
                                   }));
    KelEventBus::Register<int32_t>(kHook, engine::Delegate<int32_t>::Owned(&second, [&](int32_t) {
                                       ++calls;
                                       KelEventBus::Unregister<int32_t>(kHook, a);
                                   }));
    KelEventBus::Trigger(kHook, int32_t{1});
    // Both handlers were in the snapshot when the trigger began, so a count of 2 would mean the
    // second was called after its removal.
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(KelEventBus::events().size(), 1u);
    // Which handler survived depends on the order of the walk, so both are unregistered; one of
    // the two calls finds nothing.
    KelEventBus::Unregister<int32_t>(kHook, a);
    KelEventBus::Unregister<int32_t>(kHook, b);
}

TEST_F(KelEventBusTest, AHandlerThatRemovesTheWholeHookEndsTheWalkSafely) {
    int calls = 0;
    const auto a = engine::Delegate<int32_t>::Owned(&first, [](int32_t) {});
    const auto b = engine::Delegate<int32_t>::Owned(&second, [](int32_t) {});
    // The first handler to run removes itself and the other one, so the hook's entry disappears
    // from the bus while Trigger is still walking its handlers.
    const auto removeBoth = [&](int32_t) {
        ++calls;
        KelEventBus::Unregister<int32_t>(kHook, a);
        KelEventBus::Unregister<int32_t>(kHook, b);
    };
    KelEventBus::Register<int32_t>(kHook, engine::Delegate<int32_t>::Owned(&first, removeBoth));
    KelEventBus::Register<int32_t>(kHook, engine::Delegate<int32_t>::Owned(&second, removeBoth));
    KelEventBus::Trigger(kHook, int32_t{1});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(KelEventBus::events().empty());
}

TEST_F(KelEventBusTest, AHandlerAddedDuringATriggerWaitsForTheNext) {
    const auto late = second.rank();
    // This handler runs on both triggers and so registers late twice. The second registration is a
    // duplicate and is ignored, which is why the second trigger gives exactly one "rank 2".
    KelEventBus::Register<int32_t>(kHook, engine::Delegate<int32_t>::Owned(&first, [&](int32_t) {
                                       KelEventBus::Register<int32_t>(kHook, late);
                                   }));
    // Lets TearDown remove late, which is second's rank delegate.
    registered.push_back(kHook);
    KelEventBus::Trigger(kHook, int32_t{1});
    EXPECT_TRUE(second.calls.empty());
    KelEventBus::Trigger(kHook, int32_t{2});
    EXPECT_EQ(second.calls, std::vector<std::string>{"rank 2"});
    // The empty lambda does not matter, since the owner &first is enough to find the registered
    // handler.
    KelEventBus::Unregister<int32_t>(kHook, engine::Delegate<int32_t>::Owned(&first, [](int32_t) {}));
}

TEST_F(KelEventBusTest, UnregisteringTheLastHandlerRemovesTheHook) {
    RegisterRank(kHook, first);
    // Neither of these two calls matches a registration: the first has the wrong handler and the
    // second the wrong hook. The entry must survive both.
    KelEventBus::Unregister<int32_t>(kHook, second.rank());
    KelEventBus::Unregister<int32_t>("OTHER", first.rank());
    EXPECT_EQ(KelEventBus::events().size(), 1u);
    KelEventBus::Unregister<int32_t>(kHook, first.rank());
    EXPECT_TRUE(KelEventBus::events().empty());
    KelEventBus::Trigger(kHook, int32_t{1});
    EXPECT_TRUE(first.calls.empty());
}

TEST_F(KelEventBusTest, AThrowingHandlerStopsTheTriggerAndStillReturnsTheSnapshot) {
    int calls = 0;
    const auto throwing = [&](int32_t) {
        ++calls;
        throw std::runtime_error("bad");
    };
    const auto a = engine::Delegate<int32_t>::Owned(&first, throwing);
    const auto b = engine::Delegate<int32_t>::Owned(&second, throwing);
    KelEventBus::Register<int32_t>(kHook, a);
    KelEventBus::Register<int32_t>(kHook, b);
    // The pool's counters outlive a single test, so the check compares with the value before the
    // trigger, not with zero.
    const size_t busy = KelEventBus::HandlerPool::busyCount();
    EXPECT_THROW(KelEventBus::Trigger(kHook, int32_t{1}), std::runtime_error);
    // Whichever ran first stopped the other.
    EXPECT_EQ(calls, 1);
    // The set borrowed for the walk has to go back even when the exception leaves Trigger;
    // otherwise each failing handler would leave one set counted as busy.
    EXPECT_EQ(KelEventBus::HandlerPool::busyCount(), busy);
    EXPECT_GE(KelEventBus::HandlerPool::freeCount(), 1u);
    KelEventBus::Unregister<int32_t>(kHook, a);
    KelEventBus::Unregister<int32_t>(kHook, b);
}

TEST_F(KelEventBusTest, ATriggerWithoutMatchingHandlersTakesNoSet) {
    // The hook exists but holds a handler of another argument type, which is a different path from
    // "NOBODY", where there is no hook.
    KelEventBus::Register<KelEmptyEventArgs>(kHook, first.empty());
    registered.push_back(kHook);
    const size_t free = KelEventBus::HandlerPool::freeCount();
    const size_t busy = KelEventBus::HandlerPool::busyCount();
    KelEventBus::Trigger(kHook, int32_t{1});
    KelEventBus::Trigger("NOBODY", int32_t{1});
    // Both counters matter: a set taken and given back would leave busyCount unchanged but could
    // raise freeCount by creating a new one.
    EXPECT_EQ(KelEventBus::HandlerPool::freeCount(), free);
    EXPECT_EQ(KelEventBus::HandlerPool::busyCount(), busy);
}

TEST(KelEventHookTest, EqualityAndHashFollowNameTargetAndTag) {
    const int target = 0;
    const int tag = 0;
    EXPECT_EQ(KelEventHook("A"), KelEventHook(std::string("A")));
    EXPECT_NE(KelEventHook("A"), KelEventHook("a"));
    EXPECT_NE(KelEventHook("A"), KelEventHook("A", &target));
    EXPECT_NE(KelEventHook("A", &target), KelEventHook("A", &target, &tag));
    EXPECT_EQ(KelEventHook("A", &target, &tag), KelEventHook("A", &target, &tag));

    // The arithmetic is done in uint32_t because it may overflow: unsigned values wrap, while
    // signed overflow is undefined behaviour.
    const uint32_t name = static_cast<uint32_t>(HashUtility::GetHashCode(std::string(kHook)));
    // The hash starts at 17 and for each part multiplies by 23 and adds that part's hash. A
    // missing target and tag add 0, so after 17 * 23 + name just two multiplications by 23 remain.
    const uint32_t expected = (17u * 23u + name) * 23u * 23u;
    EXPECT_EQ(KelEventHook(kHook).GetHashCode(), static_cast<int32_t>(expected));
    EXPECT_EQ(EventHookComparer().GetHashCode(KelEventHook(kHook)), static_cast<int32_t>(expected));
}

}  // namespace
}  // namespace Baseplex::Utility
