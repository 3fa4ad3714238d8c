/*
 * Checks a component that makes one widget follow another in size, scale and position. The
 * follower sits on the same object as its own widget and listens to a source widget; SetSource,
 * Refresh, the property setters and a resize of the source all apply its rules again. Size is
 * worked out from the source and a remembered design size, while scale and alignment compare
 * source and own size. Assigning a rule struct does nothing by itself until one of those triggers
 * runs.
 */
#include <gtest/gtest.h>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "tile_mesh/Widget2D/WidgetTransform.h"

namespace TileMesh {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class WidgetTransformTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source = GameObject::Create("Source")->AddComponent<Widget2D>();
        source->setSize({8, 4});
        auto* object = GameObject::Create("Follower");
        // Both components share one GameObject: the follower resizes this widget and moves and
        // scales their common transform.
        own = object->AddComponent<Widget2D>();
        own->setSize({2, 1});
        follower = object->AddComponent<WidgetTransform>();
        Step();
    }

    Widget2D* source = nullptr;
    Widget2D* own = nullptr;
    WidgetTransform* follower = nullptr;
};

TEST_F(WidgetTransformTest, SizeRules) {
    struct Case {
        AxisFilter axis;
        bool keepRatio;
        Vector2 size;
    };
    // Source (8, 4), own design size (2, 1); percent 0.5 and delta (1, 1).
    const Case cases[] = {
        {AxisFilter::XY, false, {5, 3}},  {AxisFilter::X, false, {5, 1}},
        {AxisFilter::Y, false, {2, 3}},   {AxisFilter::X, true, {5, 2.5f}},
        {AxisFilter::Y, true, {6, 3}},    {AxisFilter::XY, true, {2, 1}},  // m = min(2 / 8, 1 / 4)
        {AxisFilter::None, true, {2, 1}},
    };
    follower->SetSource(source);
    for (const Case& c : cases) {
        own->setSize({2, 1});
        // The case before has changed the widget, so the design size is taken afresh under a rule
        // that resizes nothing; otherwise the ratio cases would depend on their order in the
        // table.
        follower->size = {AxisFilter::None};
        follower->Refresh();  // takes (2, 1) as the design size
        follower->size = {c.axis, c.keepRatio, 0.5f, 0.5f, {1, 1}};
        follower->Refresh();
        EXPECT_EQ(own->size(), c.size) << static_cast<int>(c.axis) << " keepRatio " << c.keepRatio;
    }
}

TEST_F(WidgetTransformTest, ScaleRules) {
    struct Case {
        AxisFilter axis;
        bool keepRatio;
        float fit;
        Vector3 scale;
    };
    // Source (8, 4) over own (2, 1): 4 on x, 4 on y before the factors 0.5 and 2: c = 2, d = 8.
    const Case cases[] = {
        {AxisFilter::XY, false, 0, {2, 8, 1}},   {AxisFilter::X, false, 0, {2, 1, 1}},
        {AxisFilter::Y, true, 0, {8, 8, 8}},     {AxisFilter::XY, true, 0, {2, 2, 2}},
        {AxisFilter::XY, true, 0.5f, {5, 5, 5}}, {AxisFilter::XY, true, 4, {8, 8, 8}},
    };
    for (const Case& c : cases) {
        // The rule is assigned before SetSource, whose refresh applies it.
        follower->scale = {c.axis, c.keepRatio, 0.5f, 2, c.fit};
        follower->SetSource(source);
        ExpectNear(follower->transform()->localScale(), c.scale);
    }
}

TEST_F(WidgetTransformTest, AlignRuleKeepsUnselectedAxesAndFollowsResizes) {
    // The starting values 7 and 3 mark the axes that the x-only rule must not touch.
    follower->transform()->setLocalPosition({7, 7, 3});
    follower->align = {AxisFilter::X, 1, 0, {0.5f, 0}, {1, 0}};
    follower->SetSource(source);
    // 8 * 0.5 + 0.5 + 2 * 1 * 0.5
    ExpectNear(follower->transform()->localPosition(), {5.5f, 7, 3});

    follower->align.axis = AxisFilter::XY;
    // This setter refreshes, so it also makes the axis change above take effect.
    follower->setAlignY(0);  // 4 * -0.5
    ExpectNear(follower->transform()->localPosition(), {5.5f, -2, 3});

    // Nothing is called on the follower here. Its x becomes 10 * 0.5 + 0.5 + 1 = 6.5, while y
    // stays because the height is still 4.
    source->setSize({10, 4});  // the follower listens
    ExpectNear(follower->transform()->localPosition(), {6.5f, -2, 3});
}

TEST_F(WidgetTransformTest, ListenerValidation) {
    engine::testing::LogCapture log;
    follower->SetSource(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[WidgetTransform] source is null!"));

    source->listeners.clear();
    // The follower already writes this widget's size, so having the source drive it as well would
    // give it two writers. SetSource must remove the entry and list the follower instead.
    source->listeners.emplace_back(own);
    follower->SetSource(source);
    EXPECT_TRUE(
        log.Contains("[WidgetTransform] Output widget found in input widget listeners. Removing to "
                     "prevent conflicts on Follower"));
    EXPECT_FALSE(source->ContainsListener(own));
    EXPECT_TRUE(source->ContainsListener(follower));
    // Validating again must not list the follower a second time.
    follower->ValidateListener();
    EXPECT_EQ(source->listeners.size(), 1u);
}

TEST_F(WidgetTransformTest, PropertySettersRefresh) {
    follower->SetSource(source);  // takes (2, 1) as the design size
    follower->size = {AxisFilter::X, false, 1, 1, {0, 0}};
    follower->scale = {AxisFilter::X, false, 1, 1, 0};
    // 8 * 0.25 = 2 wide; the height is not selected and keeps its 1.
    follower->setSizePercentX(0.25f);
    EXPECT_EQ(own->size().x, 2);
    follower->setSizePercentY(3);  // the x-only rule ignores it
    EXPECT_EQ(own->size(), Vector2(2, 1));
    // The source is 8 / 2 = 4 times as wide as the widget, and 4 * 0.5 = 2.
    follower->setScaleX(0.5f);
    ExpectNear(follower->transform()->localScale(), {2, 1, 1});
    EXPECT_EQ(follower->sizePercentX(), 0.25f);
    EXPECT_EQ(follower->scaleX(), 0.5f);
}

}  // namespace
}  // namespace TileMesh
