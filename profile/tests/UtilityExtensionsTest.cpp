/*
 * Checks the helpers that scroll to an element or to the top and that run a callback after a
 * delay. SetUp builds a 600-high scroll view with 2000-high content and one row; the tests move
 * time with Step and read the content's position or count calls. Thirty steps make up the half
 * second used throughout, so step counts are picked on either side of that.
 */
#include "profile/Sorvane/Utils/UtilityExtensions.h"

#include <gtest/gtest.h>

#include "platform/Core/GameObject.h"
#include "platform/UI/VerticalLayoutGroup.h"
#include "platform/tests/support/EngineTest.h"

namespace Sorvane::Utils {
namespace {

class UtilityExtensionsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* view = engine::GameObject::Create("Scroll");
        view->AddComponent<engine::RectTransform>()->setSizeDelta({400, 600});
        scroll = view->AddComponent<engine::ui::ScrollRect>();
        // Free to sit anywhere, so only the helpers move the content.
        scroll->setMovementType(engine::ui::ScrollRect::MovementType::Unrestricted);
        auto* contentObject = engine::GameObject::Create("Content", view->transform());
        content = contentObject->AddComponent<engine::RectTransform>();
        content->setSizeDelta({400, 2000});
        // The x of 7 is a marker: the vertical helpers must leave it alone.
        content->setAnchoredPosition({7, 0});
        scroll->setContent(content);
        auto* elementObject = engine::GameObject::Create("Row", contentObject->transform());
        element = elementObject->AddComponent<engine::RectTransform>();
        element->setSizeDelta({400, 100});
        // The row is 100 high, so its top lies at -300 + 50 = -250 and scrolling to it needs y =
        // 250.
        element->setAnchoredPosition({0, -300});
    }

    engine::ui::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    engine::RectTransform* element = nullptr;
};

TEST_F(UtilityExtensionsTest, ScrollsSoTheElementTopIsAtTheViewTop) {
    // A topPadding of -1 means no layout is added; with one, its top padding comes off the target:
    // 250 - 20 = 230.
    const struct {
        const char* name;
        float seconds;
        float topPadding;
        float expectedY;
    } cases[] = {
        {"at once", 0.0f, -1.0f, 250.0f},
        {"at once, less the layout's top padding", 0.0f, 20.0f, 230.0f},
        {"eased", 0.5f, -1.0f, 250.0f},
    };
    for (const auto& c : cases) {
        content->setAnchoredPosition({7, 0});
        if (c.topPadding >= 0.0f) {
            auto* layout = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
            // The padding still counts although the layout is disabled below.
            layout->padding.top = c.topPadding;
            // Keep the row where the test put it.
            layout->setEnabled(false);
        }
        // With no duration the content has moved by the time the call returns and there is no
        // tween to hold; otherwise nothing moves until the next Step.
        const auto tween = UtilityExtensions::VerticalScrollToElement(scroll, element, c.seconds);
        if (c.seconds > 0.0f) {
            ASSERT_TRUE(tween) << c.name;
            EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f) << c.name;
            // Half of the 30 steps: 1 - 0.5 * 0.5 = 0.75 of the way, or 187.5, between the bounds
            // of 150 and 250.
            Step(15);
            // Out-quadratic: well past the middle at half time.
            EXPECT_GT(content->anchoredPosition().y, c.expectedY * 0.6f) << c.name;
            EXPECT_LT(content->anchoredPosition().y, c.expectedY) << c.name;
            Step(20);
        } else {
            EXPECT_FALSE(tween) << c.name;
        }
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, c.expectedY) << c.name;
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, 7.0f) << c.name;
        // Removed before the next case, which expects 250 and so must find no padding.
        if (auto* layout = content->gameObject()->GetComponent<engine::ui::VerticalLayoutGroup>()) {
            engine::Object::Destroy(layout);
            Step();
        }
    }
}

TEST_F(UtilityExtensionsTest, ScrollToTopStopsInertiaAndEasesToZero) {
    content->setAnchoredPosition({7, 500});
    scroll->setVelocity({0, 900});
    const auto tween = UtilityExtensions::VerticalScrollToTop(scroll);
    ASSERT_TRUE(tween);
    // Checked before any Step: leftover velocity would keep moving the content while the tween
    // runs.
    EXPECT_EQ(scroll->velocity(), engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(tween->duration(), 0.5f);
    EXPECT_EQ(tween->ease(), engine::Ease::OutQuad);
    Step(35);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 7.0f);
}

TEST_F(UtilityExtensionsTest, DelayCallRunsOnceUnlessStoppedOrItsOwnerIsGone) {
    const struct {
        const char* name;
        bool destroyOwner;
        bool kill;
        int calls;
    } cases[] = {
        {"runs once", false, false, 1},
        {"owner destroyed", true, false, 0},
        {"handle killed", false, true, 0},
    };
    for (const auto& c : cases) {
        auto* owner = engine::GameObject::Create("Owner")->AddComponent<engine::ui::ScrollRect>();
        int calls = 0;
        const auto handle = UtilityExtensions::DelayCall(owner, 0.5f, [&calls] { ++calls; });
        ASSERT_TRUE(handle) << c.name;
        // Twenty steps end before the half second is up, so destroying the owner or killing the
        // handle still comes in time; the 40 after that go well past it.
        Step(20);
        EXPECT_EQ(calls, 0) << c.name;
        if (c.destroyOwner) engine::Object::Destroy(owner->gameObject());
        if (c.kill) handle->Kill();
        Step(40);
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

}  // namespace
}  // namespace Sorvane::Utils
