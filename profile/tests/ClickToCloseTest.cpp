/*
 * Checks that a click or a press closes a view only after a delay, so that early or repeated input
 * is ignored. Both components end in the static TapToClose::CloseMethod, which the fixture
 * replaces with a counter. Each case runs once per component on a new object, stepping frames
 * between actions.
 */
#include "profile/Sorvane/UI/ClickToClose.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Input/PointerEventData.h"
#include "platform/tests/support/EngineTest.h"
#include "profile/Sorvane/UI/TapToClose.h"

namespace Sorvane::UI {
namespace {

class ClickToCloseTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The action is static and captures this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        TapToClose::CloseMethod = [this] { ++closes; };
    }
    void TearDown() override {
        TapToClose::CloseMethod = nullptr;
        EngineTest::TearDown();
    }

    int closes = 0;
};

struct CloseCase {
    const char* name;
    float delay;
    // Frames (at 60 per second) before each action, counted from the last one or from creation.
    std::vector<int> waits;
    std::vector<int> closesAfterEach;
};

TEST_F(ClickToCloseTest, ActionsWithinTheDelayAreIgnored) {
    // At 60 frames per second, 18 frames are 0.3 s and 36 are 0.6 s. In the third case the view
    // closes at 0.6 s, an action 12 frames (0.2 s) later is ignored, and one 36 frames after that
    // closes again.
    const CloseCase cases[] = {
        {"click at 0.3 s is early", 0.5f, {18}, {0}},
        {"click at 0.6 s closes", 0.5f, {36}, {1}},
        {"second click too soon", 0.5f, {36, 12, 36}, {1, 1, 2}},
        {"no delay closes every time", 0.0f, {0, 0, 1}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        for (const bool tap : {false, true}) {
            closes = 0;
            auto* object = engine::GameObject::Create("Close");
            ClickToClose* click = nullptr;
            TapToClose* press = nullptr;
            if (tap) {
                press = object->AddComponent<TapToClose>();
                press->_delay = c.delay;
            } else {
                click = object->AddComponent<ClickToClose>();
                click->_delay = c.delay;
            }
            for (size_t i = 0; i < c.waits.size(); ++i) {
                Step(c.waits[i]);
                if (tap) {
                    engine::PointerEventData data;
                    press->OnPointerDown(data);
                } else {
                    // The click goes through the button on the same object, so this also checks
                    // that the component is listening to it.
                    object->GetComponent<engine::ui::Button>()->onClick.Invoke();
                }
                EXPECT_EQ(closes, c.closesAfterEach[i])
                    << c.name << (tap ? " (tap)" : " (click)") << " action " << i;
            }
            engine::Object::Destroy(object);
            Step();
        }
    }
}

TEST_F(ClickToCloseTest, NothingHappensWithoutACloseAction) {
    TapToClose::CloseMethod = nullptr;
    auto* press = engine::GameObject::Create("Close")->AddComponent<TapToClose>();
    engine::PointerEventData data;
    press->OnPointerDown(data);
    EXPECT_EQ(closes, 0);
}

}  // namespace
}  // namespace Sorvane::UI
