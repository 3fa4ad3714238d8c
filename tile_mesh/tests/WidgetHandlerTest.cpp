/*
 * Checks how a size is read from and written to components of different types. WidgetHandler picks
 * a handler by component type, and handlers for box colliders, rects and widgets are there without
 * registration, while others can be added at run time. ScalerExtension does the type-specific
 * arithmetic, turning a wanted size into collider dimensions, drawn size plus scale, or a uniform
 * scale. Null and unsupported components are expected to yield a zero size or be left alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/Physics/SphereCollider.h"
#include "platform/Rendering/Sprite.h"
#include "platform/Rendering/SpriteRenderer.h"
#include "platform/Rendering/Texture2D.h"
#include "platform/UI/RectTransform.h"
#include "platform/tests/support/EngineTest.h"
#include "tile_mesh/Widget2D/ScalerExtension.h"
#include "tile_mesh/Widget2D/Screen2D.h"
#include "tile_mesh/Widget2D/WidgetHandler.h"

namespace TileMesh {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// A 200 x 100 pixel sprite at 100 pixels per unit: 2 x 1 units.
std::shared_ptr<engine::Sprite> MakeSprite() {
    auto texture = std::make_shared<engine::Texture2D>(200, 100);
    return engine::Sprite::Create(texture, engine::Rect(0, 0, 200, 100));
}

// A component type nobody registered.
class Marker : public engine::Component {};

class WidgetHandlerTest : public engine::testing::EngineTest {};

TEST_F(WidgetHandlerTest, ReadsEachBuiltInKindOfTarget) {
    auto* object = GameObject::Create("Targets");
    object->transform()->setLocalScale({2, 3, 1});
    auto* collider = object->AddComponent<engine::BoxCollider>();
    // The size read back includes the object's local scale: 1.5 * 2 = 3 and 2 * 3 = 6. Depth has
    // no place in the two-component result.
    collider->size = {1.5f, 2, 7};
    EXPECT_EQ(WidgetHandler::GetComponentSize(collider), Vector2(3, 6));

    auto* rect = GameObject::Create("Rect")->AddComponent<engine::RectTransform>();
    rect->setSizeDelta({40, 30});
    EXPECT_EQ(WidgetHandler::GetComponentSize(rect), Vector2(40, 30));

    auto* widget = GameObject::Create("Widget")->AddComponent<Widget2D>();
    widget->setSize({4, 5});
    EXPECT_EQ(WidgetHandler::GetComponentSize(widget), Vector2(4, 5));

    EXPECT_EQ(WidgetHandler::GetComponentSize(nullptr), Vector2(0, 0));
    // A type without a handler reads as zero, the same answer as null, so callers must ask
    // IsSupported to tell it from a real zero size.
    EXPECT_EQ(WidgetHandler::GetComponentSize(object->AddComponent<Marker>()), Vector2(0, 0));
}

TEST_F(WidgetHandlerTest, DerivedTypesTakeTheFirstMatchingHandlerAndUnknownOnesAreUnsupported) {
    auto* screen = GameObject::Create("Screen")->AddComponent<Screen2D>();
    // The instance is looked up first: std::type_info says nothing about base classes, so the
    // match with Widget2D is made on a real object and then remembered for the typeid query that
    // follows.
    EXPECT_TRUE(WidgetHandler::IsSupported(screen));
    EXPECT_TRUE(WidgetHandler::IsSupported(typeid(Screen2D)));  // cached under its own type
    // Equal pointers show that the derived type shares the base type's handler instead of getting
    // a copy.
    EXPECT_EQ(WidgetHandler::GetHandler(*screen), WidgetHandler::GetHandler(typeid(Widget2D)));

    auto* marker = GameObject::Create("Marker")->AddComponent<Marker>();
    EXPECT_FALSE(WidgetHandler::IsSupported(marker));
    EXPECT_FALSE(WidgetHandler::IsSupported(nullptr));
    // A target without handler is left alone.
    WidgetHandler::SetComponentSize(marker, {1, 2});
}

TEST_F(WidgetHandlerTest, RegisteredWrappersCastTheirComponent) {
    // The two functions must be inverse to each other for a size to survive the round trip: 3
    // becomes radius 1.5 and reads back as 3. The setter uses x alone, so a size with different
    // sides would not read back unchanged.
    WidgetHandler::RegisterHandler<engine::SphereCollider>(
        [](engine::SphereCollider& s) { return Vector2(s.radius * 2, s.radius * 2); },
        [](engine::SphereCollider& s, Vector2 size) { s.radius = size.x / 2; });
    auto* sphere = GameObject::Create("Sphere")->AddComponent<engine::SphereCollider>();
    WidgetHandler::SetComponentSize(sphere, {3, 3});
    EXPECT_FLOAT_EQ(sphere->radius, 1.5f);
    EXPECT_EQ(WidgetHandler::GetComponentSize(sphere), Vector2(3, 3));

    const WidgetHandler* handler = WidgetHandler::GetHandler(typeid(engine::SphereCollider));
    ASSERT_NE(handler, nullptr);
    auto* box = GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
    // A handler fetched for one type may be handed another component; the wrapper then throws
    // instead of treating a box as a sphere.
    EXPECT_THROW(handler->GetSize(*box), engine::InvalidCastException);
}

TEST_F(WidgetHandlerTest, ColliderSizeIsDividedByTheLocalScale) {
    auto* object = GameObject::Create("Scaled");
    object->transform()->setLocalScale({2, 4, 5});
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->center = {0, 0, 1};
    // The wanted size is in scaled units, so 4 / 2 = 2 and 8 / 4 = 2, and depth keeps its 1. The
    // pivot (0, 0) leaves the existing centre alone.
    ScalerExtension::SetSize(collider, {4, 8}, {0, 0});
    EXPECT_EQ(collider->size, Vector3(2, 2, 1));
    EXPECT_EQ(collider->center, Vector3(0, 0, 1));
    // With the flag set the second value goes to z: 10 / 5 = 2. The y of 2 is left over from the
    // call above, so the two calls must stay in this order.
    ScalerExtension::SetSize(collider, {4, 10}, true, {0.5f, 0.5f});
    EXPECT_EQ(collider->size, Vector3(2, 2, 2));
}

TEST_F(WidgetHandlerTest, SpriteRendererSizing) {
    struct Case {
        Vector2 size;
        bool allowScale;
        bool withSprite;
        Vector2 drawn;
        float scale;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With scaling allowed, the drawn size times the scale gives the wanted size: for (1, 2) the
    // scale is 0.5 and 2 x 4 is drawn. Without permission or without a sprite the size is drawn as
    // asked at scale 1. NaN, negative or infinite input changes nothing, so the drawn size stays 1
    // x 1.
    const Case cases[] = {
        {{4, 4}, true, true, {2, 2}, 2},     // k = min(4 / 2, 4 / 1)
        {{1, 2}, true, true, {2, 4}, 0.5f},  // k = min(1 / 2, 2 / 1)
        {{3, 5}, false, true, {3, 5}, 1},        {{3, 5}, true, false, {3, 5}, 1},
        {{nan, 2}, false, true, {1, 1}, 1},      {{2, -1}, false, true, {1, 1}, 1},
        {{INFINITY, 2}, false, true, {1, 1}, 1},
    };
    for (const Case& c : cases) {
        auto* renderer = GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
        renderer->setDrawMode(engine::SpriteDrawMode::Sliced);
        if (c.withSprite) renderer->setSprite(MakeSprite());
        EXPECT_EQ(ScalerExtension::SetSize(renderer, c.size, c.allowScale), renderer);
        EXPECT_EQ(renderer->size(), c.drawn) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(renderer->transform()->localScale(), Vector3(c.scale)) << c.size.x << "x" << c.size.y;
    }
    // SetSize is overloaded for several pointer types, so the null has to be cast to choose the
    // overload; null in gives null out.
    EXPECT_EQ(ScalerExtension::SetSize(static_cast<engine::SpriteRenderer*>(nullptr), {1, 1}, true), nullptr);

    auto* renderer = GameObject::Create("Pixels")->AddComponent<engine::SpriteRenderer>();
    renderer->setDrawMode(engine::SpriteDrawMode::Sliced);
    // 300 / 100 = 3 and 50 / 100 = 0.5 units.
    ScalerExtension::SetSizeInPixel(renderer, 300, 50, false);  // 100 pixels per unit without a sprite
    EXPECT_EQ(renderer->size(), Vector2(3, 0.5f));
}

TEST_F(WidgetHandlerTest, UniformScaleBlendsBetweenFitAndFill) {
    auto* transform = GameObject::Create("Scaled")->transform();
    struct Case {
        // 0 takes the smaller ratio, so the content fits inside; 1 takes the larger, so it fills
        // the area. Values outside 0 to 1 are clamped: 7 acts as 1 and -1 as 0.
        float fillRatio;
        float scale;
    };
    // Ratios 2 (x) and 4 (y).
    for (const Case& c : {Case{0, 2}, Case{0.5f, 3}, Case{1, 4}, Case{7, 4}, Case{-1, 2}}) {
        // The same transform is reused for each case, so the result must depend on the arguments
        // and not on the scale left by the case before.
        ScalerExtension::UniformScale(transform, {1, 1}, {2, 4}, c.fillRatio);
        EXPECT_EQ(transform->localScale(), Vector3(c.scale)) << c.fillRatio;
    }
    auto* renderer = GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    // Without a sprite there is no natural size to form a ratio with, so null is returned; after
    // the sprite is set the same renderer comes back.
    EXPECT_EQ(ScalerExtension::UniformScale(renderer, {4, 4}, 0), nullptr);  // no sprite
    renderer->setSprite(MakeSprite());
    EXPECT_EQ(ScalerExtension::UniformScale(renderer, {4, 4}, 1), renderer);
    EXPECT_EQ(renderer->transform()->localScale(), Vector3(4));  // 2 x 1 units: ratios 2 and 4
}

TEST_F(WidgetHandlerTest, RectTransformTakesTheSizeAsItsSizeDelta) {
    auto* rect = GameObject::Create("Rect")->AddComponent<engine::RectTransform>();
    EXPECT_EQ(ScalerExtension::SetSize(rect, {12, 34}), rect);
    EXPECT_EQ(rect->sizeDelta(), Vector2(12, 34));
    EXPECT_EQ(ScalerExtension::SetSize(static_cast<engine::RectTransform*>(nullptr), {1, 1}), nullptr);
}

}  // namespace
}  // namespace TileMesh
