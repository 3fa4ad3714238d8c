/*
 * Checks how engine::Event keeps and raises its delegates: in the order added, over the list as it
 * stood when the raise began, and apart from any copy of the event. Handlers append to a local
 * vector or bump a counter, so the expected value shows which of them ran. Delegates made with
 * Owned compare by owner and key, not by the callable, which lets a test remove a handler by
 * building an equal delegate around another lambda.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Events/Event.h"

namespace {

// Records id * 100 + value, so one vector shows who was called and with what: listener 2 raised
// with 5 adds 205.
struct Listener {
    std::vector<int>* calls;
    int id;
    void OnValue(int value) { calls->push_back(id * 100 + value); }
};

// A plain function captures nothing, so its output goes through this pointer, which must point at
// a live vector before FreeHandler runs.
std::vector<int>* gFreeCalls = nullptr;
void FreeHandler(int value) {
    gFreeCalls->push_back(-value);
}

TEST(EventTest, RaisesInSubscriptionOrderAndRemovesExactlyWhatWasAdded) {
    std::vector<int> calls;
    gFreeCalls = &calls;
    Listener a{&calls, 1}, b{&calls, 2};
    engine::Event<int> event;
    event += {&a, &Listener::OnValue};
    event += FreeHandler;
    event += {&b, &Listener::OnValue};
    event.Invoke(5);
    EXPECT_EQ(calls, (std::vector<int>{105, -5, 205}));

    calls.clear();
    // A freshly built delegate has to match the stored one by object and method; b shares the
    // method but stays.
    event -= {&a, &Listener::OnValue};
    event -= FreeHandler;
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{201}));
    EXPECT_EQ(event.count(), 1);
}

TEST(EventTest, DuplicatesAreKeptUnlessAddedUniquely) {
    int calls = 0;
    int owner = 0;
    auto delegate = engine::Delegate<>::Owned(&owner, [&] { ++calls; });
    engine::Event<> event;
    event += delegate;
    event += delegate;
    // Same owner and no key, so this counts as a duplicate despite its different body. Had it been
    // added, the raise would give 12.
    EXPECT_FALSE(event.AddUnique(engine::Delegate<>::Owned(&owner, [&] { calls += 10; })));
    event();
    EXPECT_EQ(calls, 2);
    event -= delegate;
    EXPECT_EQ(event.count(), 1);
}

TEST(EventTest, AnonymousLambdasCompareByIdentity) {
    int calls = 0;
    auto first = engine::Delegate<>::Lambda([&] { ++calls; });
    auto second = engine::Delegate<>::Lambda([&] { ++calls; });
    engine::Event<> event;
    event += first;
    event += second;
    event -= first;
    event();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Contains(second));
    EXPECT_FALSE(event.Contains(first));
}

TEST(EventTest, RaisesOverASnapshot) {
    engine::Event<> event;
    std::vector<std::string> calls;
    int owner = 0;
    // The key 2 tells this delegate from the one with key 1, as both have the same owner.
    auto late = engine::Delegate<>::Owned(
        &owner, [&] { calls.push_back("late"); }, 2);
    auto first = engine::Delegate<>::Owned(
        &owner,
        [&] {
            calls.push_back("first");
            event += late;
        },
        1);
    event += first;
    event();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    event.RemoveAll(&owner);
    EXPECT_TRUE(event.empty());
}

TEST(EventTest, ARaiseRunsTheListAsItWasWhenRaised) {
    engine::Event<> event;
    std::vector<std::string> calls;
    int owner = 0;
    auto second = engine::Delegate<>::Owned(
        &owner, [&] { calls.push_back("second"); }, 2);
    auto first = engine::Delegate<>::Owned(
        &owner,
        [&] {
            calls.push_back("first");
            event -= second;
        },
        1);
    event += first;
    event += second;
    event();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    event();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(EventTest, ANestedRaiseSeesTheChangesOfTheOuterOne) {
    engine::Event<int> event;
    std::vector<int> calls;
    int owner = 0;
    auto late = engine::Delegate<int>::Owned(
        &owner, [&](int depth) { calls.push_back(10 + depth); }, 2);
    auto first = engine::Delegate<int>::Owned(
        &owner,
        [&](int depth) {
            calls.push_back(depth);
            // Stops the recursion. The nested raise runs first (1) and late (11), while the outer
            // raise still uses a list without late, so no 10 follows.
            if (depth > 0) return;
            event += late;
            event(1);
        },
        1);
    event += first;
    event(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 11}));
}

TEST(EventTest, ACallbackMayDestroyTheEventItIsRaisedBy) {
    auto event = std::make_unique<engine::Event<>>();
    std::vector<std::string> calls;
    int owner = 0;
    *event += engine::Delegate<>::Owned(
        &owner,
        [&] {
            calls.push_back("first");
            // Frees the event while its raise is still running; the second callback, with its own
            // copy of name, must still be called.
            event.reset();
        },
        1);
    // Long enough to live on the heap, so a callback freed with the event would be caught.
    const std::string name = "the callback after the one that destroyed its event";
    *event += engine::Delegate<>::Owned(
        &owner, [&calls, name] { calls.push_back(name); }, 2);
    (*event)();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", name}));
}

TEST(EventTest, ACopyIsSubscribedApart) {
    int calls = 0;
    int owner = 0;
    engine::Event<> original;
    original += engine::Delegate<>::Owned(
        &owner, [&] { ++calls; }, 1);
    engine::Event<> copy = original;
    copy += engine::Delegate<>::Owned(
        &owner, [&] { calls += 10; }, 2);
    // The empty body doesn't matter: owner and key 1 match the entry in original, while the copy
    // keeps its own.
    original -= engine::Delegate<>::Owned(
        &owner, [] {}, 1);
    original();
    EXPECT_EQ(calls, 0);
    copy();
    EXPECT_EQ(calls, 11);
}

}  // namespace
