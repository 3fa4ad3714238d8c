#include <gtest/gtest.h>

#include "platform/Events/Event.h"

namespace {

struct Listener {
    std::vector<int>* calls;
    int id;
    void OnValue(int value) { calls->push_back(id * 100 + value); }
};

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

}  // namespace
