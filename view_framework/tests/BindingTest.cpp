/*
 * Checks how UI controls are bound to events and how a module binding takes in its data. The first
 * part runs the same tests over a table of control kinds: each adds a binding, fires the control's
 * own callback and looks at the event that arrives. Events go to the global bus, or to the
 * dispatcher of a source object while one is set and alive. The second part uses a small shop
 * module to check that repeated setup replaces the data and announces it again, but registers
 * command handlers only once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Object.h"
#include "platform/Log/Debug.h"
#include "platform/Math/Vector.h"
#include "platform/UI/Button.h"
#include "platform/UI/Dropdown.h"
#include "platform/UI/InputField.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/ScrollRect.h"
#include "platform/UI/Slider.h"
#include "platform/UI/Toggle.h"
#include "platform/tests/support/LogCapture.h"
#include "view_framework/EventBus/IEventSourceExtension.h"
#include "view_framework/EventBus/KEventBus.h"
#include "view_framework/EventBus/ModuleSetupEvent.h"
#include "view_framework/UI/Binding/BaseBindingT.h"
#include "view_framework/UI/Binding/KEventButton.h"
#include "view_framework/UI/Binding/KEventDropdown.h"
#include "view_framework/UI/Binding/KEventInputField.h"
#include "view_framework/UI/Binding/KEventScrollRect.h"
#include "view_framework/UI/Binding/KEventSlider.h"
#include "view_framework/UI/Binding/KEventToggle.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel::testing {
namespace {

using engine::LogType;
using engine::testing::LogCapture;

// A binding kind: how it is added (with its event name and debug flag set before it wakes), how its
// control reports, and what text the payload has.
struct BindingKind {
    const char* name;
    // Takes the object, the event name and the debug flag, in that order.
    std::function<KEventBindingBase*(engine::GameObject*, const std::string&, bool)> add;
    // Invokes the control's callback directly, with no simulated input. The control is looked up
    // on the object that received the binding, although the tests never add it themselves, so
    // adding the binding has to provide it.
    std::function<void(engine::GameObject*)> fire;
    std::function<void(const KEventArgs&)> check;
    const char* debugValue;  // null for no payload
};

template <typename TBinding>
KEventBindingBase* AddBinding(engine::GameObject* go, const std::string& eventName, bool debug) {
    // Wakes on an inactive object only when activated, so the editor fields are set first.
    go->SetActive(false);
    auto* binding = go->AddComponent<TBinding>();
    binding->eventName = eventName;
    binding->debug = debug;
    // The binding wakes here with its name and debug flag in place. Setting them afterwards would
    // make it warn about an empty name even when one was given.
    go->SetActive(true);
    return binding;
}

// Each row pairs the value fired with the value expected in the payload and its text in the debug
// log. A toggle set to true, for example, arrives as a bool and is logged as "True". The button
// carries no payload, so its text is null.
const BindingKind Kinds[] = {
    {"Button", AddBinding<KEventButton>,
     [](engine::GameObject* go) { go->GetComponent<engine::ui::Button>()->onClick.Invoke(); },
     [](const KEventArgs& args) { EXPECT_TRUE(args.payload.empty()); }, nullptr},
    {"Toggle", AddBinding<KEventToggle>,
     [](engine::GameObject* go) { go->GetComponent<engine::ui::Toggle>()->onValueChanged.Invoke(true); },
     [](const KEventArgs& args) { EXPECT_TRUE(args.GetData<bool>()); }, "True"},
    {"Slider", AddBinding<KEventSlider>,
     [](engine::GameObject* go) { go->GetComponent<engine::ui::Slider>()->onValueChanged.Invoke(0.5f); },
     [](const KEventArgs& args) { EXPECT_FLOAT_EQ(args.GetData<float>(), 0.5f); }, "0.5"},
    {"Dropdown", AddBinding<KEventDropdown>,
     [](engine::GameObject* go) { go->GetComponent<engine::ui::Dropdown>()->onValueChanged.Invoke(2); },
     [](const KEventArgs& args) { EXPECT_EQ(args.GetData<int32_t>(), 2); }, "2"},
    {"InputField", AddBinding<KEventInputField>,
     [](engine::GameObject* go) { go->GetComponent<engine::ui::InputField>()->onEndEdit.Invoke("hello"); },
     [](const KEventArgs& args) { EXPECT_EQ(args.GetData<std::string>(), "hello"); }, "hello"},
    {"ScrollRect", AddBinding<KEventScrollRect>,
     [](engine::GameObject* go) {
         go->GetComponent<engine::ui::ScrollRect>()->onValueChanged.Invoke(engine::Vector2(0.25f, 0.75f));
     },
     [](const KEventArgs& args) {
         EXPECT_EQ(args.GetData<engine::Vector2>(), engine::Vector2(0.25f, 0.75f));
     },
     "(0.25, 0.75)"},
};

// Gives each test one bare object to bind to. GetParam selects the kind, so every TEST_P body runs
// once per row of Kinds.
class KEventBindingTest : public FrameworkTest, public ::testing::WithParamInterface<BindingKind> {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        control = engine::GameObject::Create("Control");
        control->AddComponent<engine::RectTransform>();
    }

    KEventListener Recorder(std::vector<std::shared_ptr<KEventArgs>>& into) {
        // The arguments are copied so they can be examined after the dispatch has returned. The
        // vector is captured by reference and its address serves as the owner, so it has to
        // outlive any dispatch that reaches the listener.
        return KEventListener::Owned(
            &into, [&into](KEventArgs& args) { into.push_back(std::make_shared<KEventArgs>(args)); });
    }

    engine::GameObject* control = nullptr;
};

// GoogleTest finds this overload through the namespace of BindingKind and prints the kind's name
// in failure messages instead of the raw bytes of the struct.
void PrintTo(const BindingKind& kind, std::ostream* os) {
    *os << kind.name;
}

TEST_P(KEventBindingTest, ControlReachesTheGlobalBusWithItsValue) {
    const BindingKind& kind = GetParam();
    std::vector<std::shared_ptr<KEventArgs>> received;
    KEventBus::AddListener("Picked", Recorder(received));
    kind.add(control, "Picked", true);
    // Capture starts after the binding is added, so the log holds only what the dispatch itself
    // writes.
    LogCapture log;

    kind.fire(control);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]->eventName, "Picked");
    kind.check(*received[0]);
    // With a payload the line ends in its text, as in "EventBus.Dispatch(Picked, 0.5)". Without
    // one the comma is left out too.
    const std::string line = kind.debugValue
                                 ? std::string("EventBus.Dispatch(Picked, ") + kind.debugValue + ")"
                                 : std::string("EventBus.Dispatch(Picked)");
    EXPECT_EQ(log.messages(LogType::Log), std::vector<std::string>{line});
}

TEST_P(KEventBindingTest, SourceGetsTheEventUntilItIsDestroyed) {
    const BindingKind& kind = GetParam();
    auto* source = engine::GameObject::Create("Shop");
    std::vector<std::shared_ptr<KEventArgs>> global, local;
    KEventBus::AddListener("Picked", Recorder(global));
    // Listens on the source's own dispatcher, next to a global listener for the same name, so the
    // test can tell which of the two received the event.
    KEventBus::GetLegacy(source, true)->AddEventListener("Picked", Recorder(local));
    KEventBindingBase* binding = kind.add(control, "Picked", true);
    // The source is assigned after the binding woke, so it must be read when the control fires and
    // not remembered from waking.
    binding->eventSource = source;
    LogCapture log;

    kind.fire(control);
    ASSERT_EQ(local.size(), 1u);
    // An event sent to a source does not also go to the global bus.
    EXPECT_TRUE(global.empty());
    kind.check(*local[0]);
    const std::string line = kind.debugValue ? std::string("<Shop>.Dispatch(Picked, ") + kind.debugValue + ")"
                                             : std::string("<Shop>.Dispatch(Picked)");
    EXPECT_EQ(log.messages(LogType::Log), std::vector<std::string>{line});

    engine::Object::Destroy(source);
    // Lets the destruction take effect. After it the binding falls back to the global bus instead
    // of dropping the event, while the local count stays at 1.
    Step();
    kind.fire(control);
    EXPECT_EQ(global.size(), 1u);
    EXPECT_EQ(local.size(), 1u);
}

TEST_P(KEventBindingTest, EmptyNameWarnsOnceAtCreationAndAtEveryAttempt) {
    const BindingKind& kind = GetParam();
    LogCapture log;
    kind.add(control, "", false);
    EXPECT_EQ(log.messages(LogType::Warning), std::vector<std::string>{"Event name is empty for Control"});
    // Drops the creation warning, so the next check counts only the two dispatch attempts.
    log.Clear();

    kind.fire(control);
    kind.fire(control);
    // The button has its own wording, with "click event"; the other kinds share one message.
    const std::string warning = std::string(kind.name) == "Button"
                                    ? "Cannot dispatch click event with empty name from Control"
                                    : "Cannot dispatch event with empty name from Control";
    EXPECT_EQ(log.messages(LogType::Warning), (std::vector<std::string>{warning, warning}));
}

// The last argument names each test after its kind. GoogleTest requires these names to be unique
// and free of spaces and punctuation, which also applies to names added to the table.
INSTANTIATE_TEST_SUITE_P(Kinds, KEventBindingTest, ::testing::ValuesIn(Kinds),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShopConfig {
    int price = 0;
};
struct ShopData {
    std::string owned;
};

// The smallest module that can be set up: it counts calls to its two hooks so that the test can
// tell one-time work from repeated work.
class ShopBinding : public BaseBindingT<ShopConfig, ShopData> {
public:
    std::string moduleId() const override { return "shop"; }
    int registrations = 0;
    int afterSetups = 0;

protected:
    void RegisterCommandHandlers() override {
        ++registrations;
        // The handler is never run here; the test only asks whether the command is known.
        cmdHandler.Add("BuyItem", [](std::shared_ptr<ICommand>) -> CommandResultTask { co_return nullptr; });
    }
    void OnAfterSetupData() override { ++afterSetups; }
};

using BaseBindingTest = FrameworkTest;

TEST_F(BaseBindingTest, SetupDataRegistersOnceAndAnnouncesEveryTime) {
    ShopBinding binding;
    std::vector<std::string> announced;
    // Both listeners are added before the first SetupData, otherwise its announcement would be
    // missed. This one is attached to the binding itself, the next to the global bus.
    IEventSourceExtension::AddListener<ModuleSetupEvent>(
        &binding, KEventListener::Owned(&announced, [&announced](KEventArgs& args) {
            announced.push_back(args.GetData<ModuleSetupEvent>()->moduleId);
        }));

    int globalAnnouncements = 0;
    KEventBus::AddListener<ModuleSetupEvent>(KEventListener::Owned(
        &globalAnnouncements, [&globalAnnouncements](KEventArgs&) { ++globalAnnouncements; }));

    binding.SetupData({10}, {"hat"});
    EXPECT_EQ(binding.config.price, 10);
    EXPECT_EQ(binding.playerData.owned, "hat");
    // The second call replaces config and player data and runs the after-setup hook again, but
    // does not register the handlers a second time.
    binding.SetupData({20}, {"cap"});
    EXPECT_EQ(binding.config.price, 20);
    EXPECT_EQ(binding.playerData.owned, "cap");

    EXPECT_EQ(binding.registrations, 1);
    EXPECT_EQ(binding.afterSetups, 2);
    EXPECT_TRUE(binding.cmdHandler.CanHandleCommand("BuyItem"));
    EXPECT_EQ(announced, (std::vector<std::string>{"shop", "shop"}));
    // The announcement stays on the binding, so code that listens only on the global bus does not
    // hear it.
    EXPECT_EQ(globalAnnouncements, 0);
    // The event name derived from a type is the bare type name, without its namespaces.
    EXPECT_EQ(KEventDispatcher::GetTypeEventName<ModuleSetupEvent>(), "ModuleSetupEvent");
}

}  // namespace
}  // namespace Keltonar::Vantrel::testing
