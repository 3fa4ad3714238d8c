#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Core/World.h"
#include "platform/Events/Event.h"
#include "platform/tests/support/EngineTest.h"

namespace engine {
namespace {

std::vector<std::string> gSubscriberCalls;

void Record(const std::string& who, int value) {
    gSubscriberCalls.push_back(who + ":" + std::to_string(value));
}

class Listener : public Behaviour {
public:
    void OnValue(int value) { Record(name(), value); }
    void OnOther(int value) { Record(name() + ".other", value); }
};

// An engine object that lives outside any scene.
class Service : public Object {
public:
    Service() : Object("service") {}
    void OnValue(int value) { Record(name(), value); }
};

// Not an engine object: it must unsubscribe itself, as before.
struct Plain {
    void OnValue(int value) { Record("plain", value); }
};

class EventObjectSubscriberTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gSubscriberCalls.clear();
    }

    static Listener* CreateListener(const std::string& name) {
        auto* listener = GameObject::Create(name)->AddComponent<Listener>();
        listener->setName(name);
        return listener;
    }
    static std::vector<std::string> TakeCalls() { return std::exchange(gSubscriberCalls, {}); }
};

struct Subscription {
    const char* name;
    std::function<Delegate<int>(Listener*)> make;
};

struct Destruction {
    const char* name;
    std::function<void(Listener*)> destroy;
};

TEST_F(EventObjectSubscriberTest, ADestroyedSubscriberIsSkippedAndDropped) {
    const std::vector<Subscription> subscriptions = {
        {"member", [](Listener* listener) { return Delegate<int>(listener, &Listener::OnValue); }},
        {"owned lambda",
         [](Listener* listener) {
             return Delegate<int>::Owned(
                 listener, [listener](int value) { listener->OnValue(value); }, 1);
         }},
    };
    const std::vector<Destruction> destructions = {
        {"component at frame end",
         [](Listener* listener) {
             Object::Destroy(listener);
             Step();
         }},
        {"game object at frame end",
         [](Listener* listener) {
             Object::Destroy(listener->gameObject());
             Step();
         }},
        {"component now", [](Listener* listener) { World::Instance().DestroyNow(listener); }},
    };
    for (const auto& subscription : subscriptions) {
        for (const auto& destruction : destructions) {
            SCOPED_TRACE(std::string(subscription.name) + ", " + destruction.name);
            Plain plain;
            auto* listener = CreateListener("listener");
            const Delegate<int> bound = subscription.make(listener);
            Event<int> raised;
            raised += bound;
            raised += {&plain, &Plain::OnValue};
            Event<int> changed;
            changed += bound;
            changed += {&plain, &Plain::OnValue};
            raised(1);
            EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"listener:1", "plain:1"}));

            destruction.destroy(listener);
            EXPECT_FALSE(bound);
            bound(2);
            raised(3);
            EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"plain:3"}));
            EXPECT_EQ(raised.count(), 1);
            // A change drops them too, and removal by equality still finds the live subscription.
            EXPECT_EQ(changed.count(), 2);
            changed -= {&plain, &Plain::OnValue};
            EXPECT_EQ(changed.count(), 0);
        }
    }
}

TEST_F(EventObjectSubscriberTest, AnEngineObjectDeletedWithoutDestroyIsSkipped) {
    auto service = std::make_unique<Service>();
    Service* raw = service.get();
    Event<int> event;
    event += {raw, &Service::OnValue};
    event += Delegate<int>::Owned(raw, [raw](int value) { raw->OnValue(value + 100); });
    event(1);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"service:1", "service:101"}));
    service.reset();
    event(2);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(event.empty());
}

TEST_F(EventObjectSubscriberTest, BoundSubscriptionsCompareByObjectAndMethodOrTag) {
    auto* listener = CreateListener("listener");
    auto* other = CreateListener("other");
    const Delegate<int> member(listener, &Listener::OnValue);
    EXPECT_EQ(member, Delegate<int>(listener, &Listener::OnValue));
    EXPECT_NE(member, Delegate<int>(listener, &Listener::OnOther));
    EXPECT_NE(member, Delegate<int>(other, &Listener::OnValue));
    // Keyed by the owner's address, like an owner that is not an engine object.
    const auto owned = Delegate<int>::Owned(
        listener, [](int value) { Record("owned", value); }, 1);
    EXPECT_EQ(owned, Delegate<int>::Owned(
                         static_cast<const void*>(listener), [](int) {}, 1));
    EXPECT_NE(owned, Delegate<int>::Owned(
                         listener, [](int) {}, 2));

    Event<int> event;
    event += member;
    event += {other, &Listener::OnValue};
    EXPECT_FALSE(event.AddUnique(Delegate<int>(listener, &Listener::OnValue)));
    EXPECT_TRUE(event.AddUnique(owned));
    EXPECT_FALSE(event.AddUnique(Delegate<int>::Owned(
        listener, [](int) {}, 1)));
    event += member;
    event -= Delegate<int>(listener, &Listener::OnValue);
    event(1);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"listener:1", "other:1", "owned:1"}));
    event -= Delegate<int>::Owned(
        listener, [](int) {}, 1);
    event.RemoveAll(listener);
    event(2);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"other:2"}));
}

TEST_F(EventObjectSubscriberTest, ASubscriberDestroyedDuringARaiseIsSkippedByEveryRaiseUnderWay) {
    Event<int> event;
    Plain plain;
    auto* victim = CreateListener("victim");
    const Ref<Listener> victimRef(victim);
    int owner = 0;
    const auto late = Delegate<int>::Owned(
        &owner, [](int value) { Record("late", value); }, 2);
    event += Delegate<int>::Owned(
        &owner,
        [&](int value) {
            Record("killer", value);
            if (!victimRef) return;
            World::Instance().DestroyNow(victimRef.get());
            // Changes and a nested raise while the outer raise still holds its list.
            event += late;
            event(value + 10);
        },
        1);
    event += {victim, &Listener::OnValue};
    event += {&plain, &Plain::OnValue};
    event(1);
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"killer:1", "killer:11", "plain:11", "late:11", "plain:1"}));
    EXPECT_EQ(event.count(), 3);
    Step();
    event(2);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"killer:2", "plain:2", "late:2"}));
}

}  // namespace
}  // namespace engine
