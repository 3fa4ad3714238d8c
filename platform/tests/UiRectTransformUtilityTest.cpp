/*
 * Checks the conversions between screen points, world points and points local to a rectangle, and
 * the choice of camera they depend on. CanvasCamera picks the camera for a canvas,
 * WorldToScreenPoint projects through it, and the ScreenPointTo calls go back by meeting the
 * rectangle's plane. A null camera stands for overlay drawing, where world x and y are already
 * screen pixels. The fixture sets no resolution itself; the expected numbers rest on a 1080 x 1920
 * screen.
 */
#include "platform/UI/RectTransformUtility.h"

#include <gtest/gtest.h>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Rendering/Camera.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/RectTransform.h"
#include "platform/tests/support/EngineTest.h"

namespace engine {
namespace {

using ui::Canvas;

class UiRectTransformUtilityTest : public testing::EngineTest {
protected:
    static Canvas* MakeCanvas(const char* name, Canvas::RenderMode mode, Camera* camera = nullptr) {
        // Stretched over the screen, as a canvas's rectangle is.
        auto* root = GameObject::Create(name);
        auto* rect = root->AddComponent<RectTransform>();
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 1});
        rect->setSizeDelta({0, 0});
        auto* canvas = root->AddComponent<Canvas>();
        canvas->setRenderMode(mode);
        canvas->setWorldCamera(camera);
        return canvas;
    }
    // A 100 x 50 rectangle under parent whose centre sits at (x, y) of the parent's lower-left corner.
    static RectTransform* MakeRect(Component* parent, const char* name, float x, float y) {
        auto* object = GameObject::Create(name, parent->transform());
        auto* rect = object->AddComponent<RectTransform>();
        // Both anchors sit on the parent's lower-left corner, so x and y below are plain distances
        // from it.
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({0, 0});
        rect->setSizeDelta({100, 50});
        rect->setAnchoredPosition({x, y});
        return rect;
    }
    static Camera* MakeCamera(bool orthographic) {
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographic = orthographic;
        // The camera looks along positive z, so things at z 0 are at depth 10 and anything below z
        // -10 is behind it.
        camera->transform()->setPosition({0, 0, -10});
        return camera;
    }
};

TEST_F(UiRectTransformUtilityTest, EachCanvasModeNamesTheCameraItsElementsAreSeenThrough) {
    Camera* main = MakeCamera(true);
    Camera* other = MakeCamera(false);
    // Leaves the first camera as the main one, so the fallback for the world canvas has a single
    // answer.
    other->isMain = false;
    EXPECT_EQ(RectTransformUtility::CanvasCamera(nullptr), nullptr);
    EXPECT_EQ(RectTransformUtility::CanvasCamera(
                  MakeCanvas("Overlay", Canvas::RenderMode::ScreenSpaceOverlay, other)),
              nullptr)
        << "an overlay ignores its camera";
    EXPECT_EQ(RectTransformUtility::CanvasCamera(
                  MakeCanvas("Camera", Canvas::RenderMode::ScreenSpaceCamera, other)),
              other);
    EXPECT_EQ(RectTransformUtility::CanvasCamera(MakeCanvas("Bare", Canvas::RenderMode::ScreenSpaceCamera)),
              nullptr)
        << "a camera canvas without a camera is drawn as an overlay";
    Canvas* world = MakeCanvas("World", Canvas::RenderMode::WorldSpace);
    // A world canvas without its own camera falls back to the main camera, unlike the camera
    // canvas above, which gives null.
    EXPECT_EQ(RectTransformUtility::CanvasCamera(world), main);
    world->setWorldCamera(other);
    EXPECT_EQ(RectTransformUtility::CanvasCamera(world), other);
    // A nested canvas is drawn as its root is.
    auto* nested = GameObject::Create("Nested", world->transform())->AddComponent<Canvas>();
    // The nested canvas has neither a mode nor a camera set, so the answer can come only from its
    // root.
    EXPECT_EQ(RectTransformUtility::CanvasCamera(nested), other);
}

TEST_F(UiRectTransformUtilityTest, OnAnOverlayWorldPointsAreScreenPoints) {
    Canvas* canvas = MakeCanvas("Overlay", Canvas::RenderMode::ScreenSpaceOverlay);
    RectTransform* target = MakeRect(canvas, "Target", 300, 400);
    RectTransform* hole = MakeRect(canvas, "Hole", 700, 1200);
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(nullptr, target->transform()->position());
    EXPECT_EQ(screen, Vector2(300, 400));
    Vector2 local;
    // Success means that the plane was met, not that the point lies inside. Here it is far outside
    // the 100 x 50 rectangle, and the call still returns true.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(hole, screen, nullptr, local));
    // Measured from the hole's pivot: 300 - 700 = -400 and 400 - 1200 = -800.
    EXPECT_EQ(local, Vector2(-400, -800));
}

TEST_F(UiRectTransformUtilityTest, ACameraCanvasProjectsItsElementsToTheScreenAndBack) {
    // The camera's view is 10 units high on a 1920-pixel screen: a canvas centred at depth 10 and scaled to
    // 1/192 covers the screen pixel for pixel.
    Camera* camera = MakeCamera(true);
    Canvas* canvas = MakeCanvas("Camera", Canvas::RenderMode::ScreenSpaceCamera, camera);
    canvas->transform()->setLocalScale(Vector3(1.0f / 192));
    // A stretched root would have its centre at (540, 960) in world units. This puts it on the
    // camera's axis instead.
    canvas->transform()->setPosition({0, 0, 0});
    RectTransform* target = MakeRect(canvas, "Target", 300, 400);
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(
        RectTransformUtility::CanvasCamera(canvas), target->transform()->position());
    // The target lies 540 - 300 = 240 canvas pixels left of the centre, or 1.25 world units after
    // scaling. At 192 pixels a unit the projection gives 300 again.
    EXPECT_NEAR(screen.x, 300, 1e-2f);
    EXPECT_NEAR(screen.y, 400, 1e-2f);
    Vector2 local;
    // The point is 50 right of and 25 above the target's centre on the screen. The local result is
    // in the rectangle's own units, so the canvas scale has to be divided out again.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(target, {350, 425}, camera, local));
    EXPECT_NEAR(local.x, 50, 1e-2f);
    EXPECT_NEAR(local.y, 25, 1e-2f);
}

TEST_F(UiRectTransformUtilityTest, AWorldRectangleIsHitWhereTheCamerasRayMeetsItsPlane) {
    Camera* camera = MakeCamera(false);
    auto* board = GameObject::Create("Board");
    auto* rect = board->AddComponent<RectTransform>();
    board->transform()->setPosition({0, 0, 0});
    Vector2 local;
    // The screen's centre looks straight at the board's pivot.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {540, 960}, camera, local));
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    // A point projected from the board comes back to the same local point.
    const Vector3 corner = board->transform()->TransformPoint({2, 1, 0});
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, corner);
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local));
    EXPECT_NEAR(local.x, 2, 1e-3f);
    EXPECT_NEAR(local.y, 1, 1e-3f);

    // Turned edge-on to the camera the board's plane is never met; moved behind it, it is not seen.
    board->transform()->setEulerAngles({0, 90, 0});
    // After a quarter turn about y the plane contains the viewing direction, so the ray through
    // the centre runs parallel to it.
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {540, 960}, camera, local));
    // The board faces the camera again before it moves, so the next failure is due to its position
    // alone.
    board->transform()->setEulerAngles({0, 0, 0});
    board->transform()->setPosition({0, 0, -20});
    // A recognisable value that a failed call must leave as it was.
    Vector3 world(7, 7, 7);
    EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, {540, 960}, camera, world));
    EXPECT_EQ(world, Vector3(7, 7, 7));
    // A null rectangle is answered with false.
    EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(nullptr, {0, 0}, camera, world));
}

}  // namespace
}  // namespace engine
