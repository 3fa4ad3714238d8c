/*
 * Checks that a resizable widget passes its size on to targets and listeners. A size change
 * updates the stored record, then colliders, rects or further widgets in its target list, and
 * tells the listeners, all before the setter returns. SizeProbe is the listener that records what
 * it is told and can act in the middle of the walk. The fixture gives each test a fresh widget of
 * size 1 x 1, to which probes are added. The last tests cover the plain size record and the
 * outline drawn from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/UI/RectTransform.h"
#include "platform/tests/support/EngineTest.h"
#include "tile_mesh/Widget2D/ISizeListener.h"
#include "tile_mesh/Widget2D/Size2DExtensions.h"
#include "tile_mesh/Widget2D/Widget2D.h"

namespace TileMesh {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Records the sizes it is told, and the order listeners are told in.
class SizeProbe : public engine::Behaviour, public ISizeListener {
public:
    void OnResize(Vector2 size) override {
        sizes.push_back(size);
        // The record is written before the callback runs, so a callback that changes the listener
        // list cannot lose this entry.
        if (order) order->push_back(name());
        if (onResize) onResize();
    }
    std::vector<Vector2> sizes;
    // Not owned: the test supplies a vector shared by several probes and leaves it null where
    // order does not matter.
    std::vector<std::string>* order = nullptr;
    std::function<void()> onResize;
};

class Widget2DTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        widget = GameObject::Create("Widget")->AddComponent<Widget2D>();
    }

    // Gives the probe a GameObject of its own, so a test can destroy one listener without touching
    // the widget or the others. The name is what OnResize writes into the order list.
    SizeProbe* AddProbe(const char* name) {
        auto* probe = GameObject::Create(name)->AddComponent<SizeProbe>();
        probe->setName(name);
        EXPECT_TRUE(widget->AddListener(probe));
        return probe;
    }

    Widget2D* widget = nullptr;
};

TEST_F(Widget2DTest, HeightChangeResizesTargetsAndNotifiesBeforeReturning) {
    auto* collider = GameObject::Create("Collider")->AddComponent<engine::BoxCollider>();
    widget->targets.emplace_back(collider);
    SizeProbe* probe = AddProbe("probe");

    // Setting the value already held must notify nobody, which also keeps the count below at
    // exactly one after the real change.
    widget->setHeight(1.0f);  // its current value
    EXPECT_TRUE(probe->sizes.empty());
    EXPECT_EQ(collider->size, Vector3(1, 1, 1));

    widget->setHeight(6.0f);
    EXPECT_EQ(widget->size(), Vector2(1, 6));
    // The height goes to y, while the collider's depth on z keeps its 1.
    EXPECT_EQ(collider->size, Vector3(1, 6, 1));
    ASSERT_EQ(probe->sizes.size(), 1u);
    EXPECT_EQ(probe->sizes[0], Vector2(1, 6));

    // Within the float tolerance nothing happens.
    widget->setHeight(6.0f + 1e-6f);
    widget->setWidth(1.0f);
    widget->setSize({1.0f + 1e-6f, 6.0f});
    EXPECT_EQ(probe->sizes.size(), 1u);

    widget->setWidth(2.5f);
    EXPECT_EQ(widget->size(), Vector2(2.5f, 6));
    widget->setPivot({0.5f, 0});
    // The two notifications are those for the height and the width.
    EXPECT_EQ(probe->sizes.size(), 2u);  // the pivot refreshes nothing
}

TEST_F(Widget2DTest, ListenersAreToldLastAddedFirstAndMissingOnesAreSkipped) {
    std::vector<std::string> order;
    SizeProbe* a = AddProbe("a");
    SizeProbe* b = AddProbe("b");
    SizeProbe* c = AddProbe("c");
    for (SizeProbe* probe : {a, b, c})
        probe->order = &order;
    // Destroy takes effect by the time the frame has been stepped. The widget's list is not told,
    // so its entry for b goes stale and the walk has to pass over it.
    engine::Object::Destroy(b->gameObject());
    Step();

    widget->setSize({3, 4});
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a"}));
}

TEST_F(Widget2DTest, ListenerThatRemovesItselfWhileToldDoesNotDisturbTheWalk) {
    std::vector<std::string> order;
    SizeProbe* a = AddProbe("a");
    SizeProbe* b = AddProbe("b");
    a->order = b->order = &order;
    // b was added last and is told first, so it leaves the list while the walk stands on it; a
    // must still be told exactly once. The lambda captures locals by reference, which is fine
    // because they outlive the setSize call.
    b->onResize = [&] { widget->RemoveListener(b); };
    widget->setSize({2, 2});
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(widget->ContainsListener(b));
}

TEST_F(Widget2DTest, AddRemoveAndContainListeners) {
    SizeProbe* probe = AddProbe("probe");
    // Adding twice reports success but stores one entry, so one RemoveListener is enough to take
    // the probe off.
    EXPECT_TRUE(widget->AddListener(probe));  // already listed
    EXPECT_EQ(widget->listeners.size(), 1u);
    auto* notListener = GameObject::Create("Plain")->AddComponent<engine::BoxCollider>();
    // False means the component cannot listen: it does not implement ISizeListener, or it is null.
    EXPECT_FALSE(widget->AddListener(notListener));
    EXPECT_FALSE(widget->AddListener(nullptr));
    EXPECT_TRUE(widget->ContainsListener(probe));
    EXPECT_FALSE(widget->ContainsListener(notListener));
    EXPECT_TRUE(widget->RemoveListener(probe));
    EXPECT_FALSE(widget->RemoveListener(probe));
    EXPECT_FALSE(widget->RemoveListener(nullptr));
}

TEST_F(Widget2DTest, BoxColliderTargetIsSizedAboutThePivot) {
    struct Case {
        Vector2 pivot;
        bool useZ;
        Vector3 size;
        Vector3 center;
    };
    // The centre is size * (0.5 - pivot) on each axis. For the last row that is 2 * (0.5 - 0) = 1
    // on x and 4 * (0.5 - 1) = -2 on z. The pivot (0, 0) is the exception: the formula would give
    // (1, 2), yet the centre is left as it was.
    const Case cases[] = {
        {{0.5f, 0}, false, {2, 4, 1}, {0, 2, 0}},     // raised by half its height
        {{0, 0}, false, {2, 4, 1}, {0, 0, 0}},        // exactly (0, 0): the centre stays
        {{0.5f, 0.5f}, false, {2, 4, 1}, {0, 0, 0}},  // centred
        {{0, 1}, true, {2, 1, 4}, {1, 0, -2}},        // lying flat: the second axis is z
    };
    for (const Case& c : cases) {
        auto* collider = GameObject::Create("Collider")->AddComponent<engine::BoxCollider>();
        Widget2D* w = GameObject::Create("W")->AddComponent<Widget2D>();
        w->targets.emplace_back(collider);
        w->setPivot(c.pivot);
        w->setUseZ(c.useZ);
        // The size comes last because changing the pivot alone refreshes nothing; the collider
        // gets its values from this call.
        w->setSize({2, 4});
        EXPECT_EQ(collider->size, c.size) << c.pivot.x << "," << c.pivot.y << " useZ " << c.useZ;
        EXPECT_EQ(collider->center, c.center) << c.pivot.x << "," << c.pivot.y << " useZ " << c.useZ;
    }
}

TEST_F(Widget2DTest, WidgetAndRectTargetsFollowAndChainTheirOwnTargets) {
    Widget2D* inner = GameObject::Create("Inner")->AddComponent<Widget2D>();
    auto* rectObject = GameObject::Create("Rect");
    auto* rect = rectObject->AddComponent<engine::RectTransform>();
    inner->targets.emplace_back(rect);
    widget->targets.emplace_back(inner);
    // The outer widget sizes the inner one, which in turn refreshes its own target, so one call
    // reaches the rect two levels down.
    widget->setSize({3, 5});
    EXPECT_EQ(inner->size(), Vector2(3, 5));
    EXPECT_EQ(rect->sizeDelta(), Vector2(3, 5));
}

TEST_F(Widget2DTest, OutlineHasFourEdgesAndTwoDiagonalsInTheModeColours) {
    Size2D size;
    size.SetSize({2, 4});
    size.pivot = {0.5f, 0};
    auto* transform = GameObject::Create("Outline")->transform();
    transform->setPosition({10, 0, 0});

    const auto corners = Size2DExtensions::GetCorners(size, *transform);
    // With pivot (0.5, 0) the outline reaches 1 to either side of x = 10 and rises from y = 0 to
    // 4.
    EXPECT_EQ(corners[0], Vector3(9, 0, 0));
    EXPECT_EQ(corners[2], Vector3(11, 4, 0));
    const auto selected = Size2DExtensions::DrawGizmoSelected(size, *transform);
    ASSERT_EQ(selected.size(), 6u);
    // The green channel is moved 30 percent of the way to 1: 0.9216 + 0.0784 * 0.3 is about 0.945.
    EXPECT_NEAR(selected[0].color.g, 0.92156863f + (1 - 0.92156863f) * 0.3f, 1e-5f);
    EXPECT_TRUE(Size2DExtensions::DrawGizmo(size, *transform).empty());  // Selected mode

    size.gizmoMode = GizmoMode::Always;
    const auto always = Size2DExtensions::DrawGizmo(size, *transform);
    ASSERT_EQ(always.size(), 6u);
    EXPECT_NEAR(always[0].color.r, 0.7f, 1e-5f);
    // The four edges come first, so index 5 is the second diagonal, joining corners 1 and 3.
    EXPECT_EQ(always[5].from, corners[1]);
    EXPECT_EQ(always[5].to, corners[3]);

    size.gizmoMode = GizmoMode::None;
    // None also silences the drawing for a selected object, not just the permanent one.
    EXPECT_TRUE(Size2DExtensions::DrawGizmoSelected(size, *transform).empty());
    size.useZ = true;
    // Lying flat, the height of 4 goes to z and y stays at 0.
    EXPECT_EQ(Size2DExtensions::GetCorners(size, *transform)[2], Vector3(11, 0, 4));
}

TEST(Size2DTest, ConvertsToItsSizeAndAMissingRecordToZero) {
    Size2D size;
    EXPECT_EQ(Vector2(size), Vector2(1, 1));
    size.SetSize({3, 2});
    EXPECT_EQ(Size2D::ToVector(&size), Vector2(3, 2));
    // A null record converts to zero, which differs from the 1 x 1 of a default record.
    EXPECT_EQ(Size2D::ToVector(nullptr), Vector2(0, 0));
}

}  // namespace
}  // namespace TileMesh
