/*
 * Checks an event bus that delivers named events either globally or through a dispatcher belonging
 * to one source object. Listeners register under a string, or under a record type whose own class
 * name serves as that string, and a dispatch passes them a KEventArgs with the name, sender and
 * payload. A running dispatch keeps to the listeners it started with, and dispatching the same
 * name again from inside it on the same source is refused with a warning. Adding and removing
 * depend on listener identity, which comes from a Recorder's member function or from an owner and
 * a number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Assets/Asset.h"
#include "platform/Core/GameObject.h"
#include "platform/Math/Vector.h"
#include "platform/Reflection/InvalidCastException.h"
#include "view_framework/EventBus/IEventSource.h"
#include "view_framework/EventBus/IEventSourceExtension.h"
#include "view_framework/EventBus/KEventBus.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel {
namespace {

using engine::testing::LogCapture;

// Listeners with an identity: the same member function on the same object is the same listener.
class Recorder {
public:
    Recorder(std::vector<std::string>* calls, std::string tag) : _calls(calls), _tag(std::move(tag)) {}
    void OnEvent(KEventArgs&) { _calls->push_back(_tag); }
    // Builds a new value at each call, yet the values count as equal because object and function
    // are the same. That is how a listener can be removed without keeping the one that was added.
    KEventListener listener() { return {this, &Recorder::OnEvent}; }

private:
    // Borrowed, so the vector must outlive the recorder.
    std::vector<std::string>* _calls;
    std::string _tag;
};

struct ShopPage {
    // A record declared inside another class is keyed by its own name.
    struct ShowShopEvent : KEventArgs {
        std::string tab;
    };
};

// A component as a source: its dispatcher belongs to the component, while warnings describe it by
// the path of its object.
class Layer : public engine::Component, public IEventSource {};
// A shared configuration asset as a source, as module bindings are.
class ShopBinding : public engine::Asset, public IEventSource {
public:
    ShopBinding() : engine::Asset("Shop") {}
};

class EventBusTest : public testing::FrameworkTest {
protected:
    // Declared before the recorders, which hold its address; members are destroyed in reverse
    // order, so the vector goes last.
    std::vector<std::string> calls;
    Recorder a{&calls, "A"}, b{&calls, "B"}, c{&calls, "C"};
};

TEST_F(EventBusTest, ListenerOrderFollowsAddingAndRemoving) {
    struct Step {
        char op;  // '+' add, '-' remove
        char who;
    };
    struct Case {
        std::vector<Step> steps;
        std::vector<std::string> order;
    };
    // Adding a known listener again moves it to the end instead of doubling it: A, B, C, A is
    // called as B, C, A. Removing an unknown one has no effect, and a removal does not block a
    // later add, as the last row shows with B.
    const Case cases[] = {
        {{{'+', 'A'}, {'+', 'A'}}, {"A"}},
        {{{'+', 'A'}, {'+', 'B'}, {'+', 'C'}, {'+', 'A'}}, {"B", "C", "A"}},
        {{{'+', 'A'}, {'+', 'B'}, {'-', 'A'}, {'+', 'C'}, {'+', 'A'}}, {"B", "C", "A"}},
        {{{'+', 'A'}, {'-', 'A'}}, {}},
        {{{'-', 'B'}, {'+', 'A'}, {'-', 'B'}}, {"A"}},
    };
    for (const auto& test : cases) {
        // The bus is static, so listeners left by the previous row would answer in this one.
        KEventBus::ClearAllListeners();
        calls.clear();
        for (const auto& step : test.steps) {
            Recorder& who = step.who == 'A' ? a : step.who == 'B' ? b : c;
            if (step.op == '+')
                KEventBus::AddListener("X", who.listener());
            else
                KEventBus::RemoveListener("X", who.listener());
        }
        KEventBus::Dispatch("X");
        EXPECT_EQ(calls, test.order);
        // Removing the last listener must also make HasListener false, as in the row that adds and
        // removes A.
        EXPECT_EQ(KEventBus::HasListener("X"), !test.order.empty());
    }
}

TEST_F(EventBusTest, SameNameNestedOnTheSameSourceIsRefused) {
    LogCapture log;
    int inner = 0;
    KEventBus::AddListener("X", KEventListener::Owned(
                                    this, [](KEventArgs&) { KEventBus::Dispatch("X"); }, 1));
    KEventBus::AddListener("X", KEventListener::Owned(
                                    this, [](KEventArgs&) { KEventBus::Dispatch("Y"); }, 2));
    KEventBus::AddListener("Y", KEventListener::Owned(this, [&](KEventArgs&) { ++inner; }));
    // The first listener's nested X is refused with a warning, and the dispatch then continues to
    // the second. Its Y has another name, so it goes through and inner becomes 1.
    KEventBus::Dispatch("X");
    EXPECT_EQ(inner, 1);
    // The global bus has no source object, so the second line of the message reads null.
    EXPECT_EQ(log.messages(engine::LogType::Warning),
              std::vector<std::string>{"Unsupported nested event dispatching: <X>\nnull"});

    // The guard is gone afterwards.
    log.Clear();
    // Y is now dispatched from outside; it raises inner to 2 without a warning, so no name was
    // left marked as running.
    KEventBus::Dispatch("Y");
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

TEST_F(EventBusTest, SameNameOnAnotherSourceRunsAndTheRefusalNamesTheHierarchy) {
    auto* canvas = engine::GameObject::Create("Canvas");
    auto* panel = engine::GameObject::Create("Panel", canvas->transform());
    auto* layerL = panel->AddComponent<Layer>();
    auto* layerM = engine::GameObject::Create("M")->AddComponent<Layer>();
    int reachedM = 0;
    IEventSourceExtension::AddListener(layerM, "X", KEventListener::Owned(this, [&](KEventArgs& args) {
                                           ++reachedM;
                                           // The sender is the source whose dispatcher is running,
                                           // even though the call was made from inside a listener
                                           // of layerL.
                                           EXPECT_EQ(args.sender.get(), layerM);
                                       }));
    // The guard is kept per source: X on layerM runs inside X on layerL, and only the return to
    // layerL is refused.
    IEventSourceExtension::AddListener(layerL, "X", KEventListener::Owned(this, [&](KEventArgs&) {
                                           IEventSourceExtension::Dispatch(layerM, "X");
                                           IEventSourceExtension::Dispatch(layerL, "X");
                                       }));
    LogCapture log;
    IEventSourceExtension::Dispatch(layerL, "X");
    EXPECT_EQ(reachedM, 1);
    EXPECT_EQ(log.messages(engine::LogType::Warning),
              std::vector<std::string>{"Unsupported nested event dispatching: <X>\nCanvas/Panel"});
}

TEST_F(EventBusTest, TheRefusalDescribesEachKindOfSource) {
    auto* canvas = engine::GameObject::Create("Canvas");
    auto* button = engine::GameObject::Create("Button", canvas->transform());
    auto* layer = button->AddComponent<Layer>();
    ShopBinding binding;
    struct Case {
        const engine::Object* source;
        std::string info;
    };
    // A component is described by its object's path, so layer and button give the same text. An
    // asset has no hierarchy and is shown by its name and type.
    const Case cases[] = {{nullptr, "<X>\nnull"},
                          {canvas, "<X>\nCanvas"},
                          {button, "<X>\nCanvas/Button"},
                          {layer, "<X>\nCanvas/Button"},
                          {&binding, "<X>\nShop (ShopBinding)"}};
    for (const auto& c : cases)
        EXPECT_EQ(KEventDispatcher::GetEventInfo(c.source, "X"), c.info);

    // An asset source owns a dispatcher like any other object.
    IEventSourceExtension::AddListener(&binding, "X", KEventListener::Owned(this, [&](KEventArgs&) {
        // Dispatching its own event from within is refused here just as for a scene object.
        IEventSourceExtension::Dispatch(&binding, "X");
    }));
    LogCapture log;
    IEventSourceExtension::Dispatch(&binding, "X");
    EXPECT_EQ(log.messages(engine::LogType::Warning),
              std::vector<std::string>{"Unsupported nested event dispatching: <X>\nShop (ShopBinding)"});
}

TEST_F(EventBusTest, ListenersAddedOrRemovedDuringADispatchCountFromTheNext) {
    KEventBus::AddListener("X", KEventListener::Owned(this, [&](KEventArgs&) {
                               calls.push_back("first");
                               KEventBus::AddListener("X", b.listener());
                               KEventBus::RemoveListener("X", a.listener());
                           }));
    // Added after the listener that removes it, so A is still waiting its turn when the removal
    // happens and is called once more.
    KEventBus::AddListener("X", a.listener());
    KEventBus::Dispatch("X");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "A"}));
    calls.clear();
    // The first listener repeats its changes here, but B is already in the list and A already
    // gone, so the calls are as expected from the first round.
    KEventBus::Dispatch("X");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "B"}));
}

TEST_F(EventBusTest, AThrowingListenerStopsOnlyItsDispatch) {
    KEventBus::AddListener("X", a.listener());
    KEventBus::AddListener(
        "X", KEventListener::Owned(this, [](KEventArgs&) { throw std::runtime_error("boom"); }));
    KEventBus::AddListener("X", b.listener());
    // The exception reaches the caller and B, which comes after the throwing listener, is not
    // called.
    EXPECT_THROW(KEventBus::Dispatch("X"), std::runtime_error);
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
    // Not refused as nested: the key left with the exception.
    LogCapture log;
    // A name still marked as running would give a warning and no exception. Instead A is called
    // again, which makes the second "A" in the list.
    EXPECT_THROW(KEventBus::Dispatch("X"), std::runtime_error);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A"}));
}

TEST_F(EventBusTest, TypedDispatchReachesItsStringName) {
    std::vector<std::string> tabs;
    const auto read = [&](KEventArgs& args) {
        EXPECT_EQ(args.eventName, "ShowShopEvent");
        tabs.push_back(args.GetData<ShopPage::ShowShopEvent>()->tab);
    };
    // Owner and function are the same for both listeners; the number alone keeps them two separate
    // entries.
    KEventBus::AddListener<ShopPage::ShowShopEvent>(KEventListener::Owned(this, read, 1));
    KEventBus::AddListener("ShowShopEvent", KEventListener::Owned(this, read, 2));
    EXPECT_TRUE(KEventBus::HasListener<ShopPage::ShowShopEvent>());
    auto record = std::make_shared<ShopPage::ShowShopEvent>();
    record->tab = "gems";
    // One typed dispatch reaches the listener added by type and the one added by string, so the
    // tab is recorded twice.
    KEventBus::Dispatch<ShopPage::ShowShopEvent>(record);
    EXPECT_EQ(tabs, (std::vector<std::string>{"gems", "gems"}));

    // The declared type is the key, whatever the data.
    int untyped = 0;
    KEventBus::AddListener("ShowShopEvent",
                           KEventListener::Owned(
                               this, [&](KEventArgs& args) { untyped += args.payload.empty() ? 1 : 0; }, 3));
    // Both readers must go before the next dispatch, which carries no record: GetData would give
    // them null and they dereference it without a check. A freshly built listener with the same
    // owner and number is enough to remove the old one.
    KEventBus::RemoveListener<ShopPage::ShowShopEvent>(KEventListener::Owned(this, read, 1));
    KEventBus::RemoveListener("ShowShopEvent", KEventListener::Owned(this, read, 2));
    KEventBus::Dispatch<ShopPage::ShowShopEvent>();
    EXPECT_EQ(untyped, 1);
}

TEST_F(EventBusTest, PayloadsReadBackByType) {
    engine::Payload seen;
    // The payload is taken out during the call so that it can be examined once the dispatch is
    // over.
    KEventBus::AddListener("V", KEventListener::Owned(this, [&](KEventArgs& args) { seen = args.payload; }));
    KEventBus::Dispatch("V", true);
    EXPECT_TRUE(seen.Get<bool>());
    KEventBus::DispatchValue("V", engine::Vector2(1, 2));
    EXPECT_EQ(seen.Get<engine::Vector2>(), engine::Vector2(1, 2));
    EXPECT_TRUE(KEventBus::DispatchEvent("V", 3));
    // The payload holds the int 3, and reading it as float throws instead of converting.
    EXPECT_THROW(seen.Get<float>(), engine::InvalidCastException);
    KEventArgs none;
    // No payload at all reads as null, while a payload of the wrong type throws. Below, a plain
    // KEventArgs is not accepted as the record derived from it.
    EXPECT_EQ(none.GetData<ShopPage::ShowShopEvent>(), nullptr);
    none.payload = std::make_shared<KEventArgs>();
    EXPECT_THROW(none.GetData<ShopPage::ShowShopEvent>(), engine::InvalidCastException);
}

TEST_F(EventBusTest, PooledRecordKeptByAListenerReadsEmpty) {
    KEventBus::UsePooling(true);
    auto* source = engine::GameObject::Create("Src")->AddComponent<Layer>();
    std::shared_ptr<KEventArgs> kept;
    IEventSourceExtension::AddListener(source, "P", KEventListener::Owned(this, [&](KEventArgs& args) {
                                           EXPECT_EQ(args.GetData<int>(), 7);
                                           EXPECT_EQ(args.sender.get(), source);
                                           // Shared ownership keeps the record object alive after
                                           // the dispatch, but not its contents.
                                           kept = args.shared_from_this();
                                       }));
    IEventSourceExtension::Dispatch(source, "P", 7);
    ASSERT_TRUE(kept);
    // Once the dispatch is over, the pooled record has lost its name, sender and payload. A
    // listener that needs them later has to copy them while it is being called.
    EXPECT_TRUE(kept->eventName.empty());
    EXPECT_FALSE(kept->sender);
    EXPECT_TRUE(kept->payload.empty());
}

TEST_F(EventBusTest, EmptyNamesAndMissingSourcesDoNothing) {
    // The empty name is dropped without an exception, both when adding and when dispatching.
    KEventBus::AddListener("", a.listener());
    KEventBus::Dispatch("");
    EXPECT_TRUE(calls.empty());

    Layer* missing = nullptr;
    // The flag asks for a dispatcher to be made if there is none, but a null source still gets
    // none.
    EXPECT_EQ(KEventBus::Get(missing, true), nullptr);
    IEventSourceExtension::AddListener(missing, "X", a.listener());
    EXPECT_FALSE(IEventSourceExtension::HasListener(missing, "X"));
    IEventSourceExtension::Dispatch(missing, "X");
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBusTest, SourceDispatchersLiveAsLongAsTheirObjects) {
    auto* object = engine::GameObject::Create("Holder");
    auto* layer = object->AddComponent<Layer>();
    // With false the call only looks, so a source that has not been used yet has no dispatcher.
    EXPECT_EQ(KEventBus::Get(layer, false), nullptr);
    // Even a query makes the dispatcher.
    EXPECT_FALSE(IEventSourceExtension::HasListener(layer, "X"));
    auto dispatcher = KEventBus::Get(layer, false);
    ASSERT_NE(dispatcher, nullptr);
    // Both calls must lead to the same object. The casts bring the pointers to one base type
    // first, since the addresses of different bases of one object can differ.
    EXPECT_EQ(KEventBus::GetLegacy(layer, true).get(),
              static_cast<IEventDispatcher*>(static_cast<KEventDispatcher*>(dispatcher.get())));
    IEventSourceExtension::AddListener(layer, "X", a.listener());
    KEventBus::Dispatch("X");
    EXPECT_TRUE(calls.empty());  // the global bus is another dispatcher

    const engine::Ref<Layer> ref(layer);
    // Watches the dispatcher without keeping it alive, so the end of the test can see when the map
    // lets go of it.
    const std::weak_ptr<IDispatcher> weak = dispatcher;
    engine::Object::Destroy(object);
    Step(1);
    // Once the component is gone the Ref gives null, and asking for creation does not bring a
    // dispatcher back.
    EXPECT_EQ(KEventBus::Get(ref.get(), false), nullptr);
    EXPECT_EQ(KEventBus::Get(ref.get(), true), nullptr);
    // The map never keeps the object; its entry goes once the map has grown enough to be swept.
    EXPECT_FALSE(weak.expired());  // still held by the test
    // Drops the test's own share; from here on only the map's entry can keep the dispatcher alive.
    dispatcher.reset();
    // Each filler object adds an entry, until the map is swept. The bound of 1000 ends the loop
    // even if the entry never goes, and the check after it then fails.
    for (int i = 0; i < 1000 && !weak.expired(); ++i)
        KEventBus::Get(engine::GameObject::Create("Filler"), true);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace Keltonar::Vantrel
