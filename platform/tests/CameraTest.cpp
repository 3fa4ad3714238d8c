/*
 * Checks the camera's conversions between screen, viewport and world space, then the choice of the
 * main camera, and finally lights, materials and render textures. Screen points carry pixels in x
 * and y and the depth in front of the camera in z. Most expected values come from simple geometry
 * on a 1080 x 1920 screen, and the conversions are checked in both directions where the mapping
 * can be inverted.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/App/Screen.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Rendering/Camera.h"
#include "platform/Rendering/Light.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/RenderTexture.h"
#include "platform/Rendering/SkinnedMeshRenderer.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/VectorExpectations.h"

namespace engine {
namespace {

// One tolerance serves both pixels and world units; it absorbs float rounding in the matrix work.
constexpr float kCameraTolerance = 1e-3f;

class CameraTest : public testing::EngineTest {
protected:
    // The default screen is 1080 x 1920.
    Camera* MakeCamera(bool orthographic, const Vector3& position = {0, 0, -10}) {
        // At the default position the world plane z = 0 lies at depth 10, which is why screen
        // points in the orthographic test use z = 10.
        auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->orthographic = orthographic;
        camera->transform()->setPosition(position);
        return camera;
    }
};

TEST_F(CameraTest, OrthographicMapsScreenPixelsToTheViewRectangle) {
    const Camera* camera = MakeCamera(true);
    // Size 5: the view is 10 units high, so 192 pixels per unit; the width follows the 9:16 aspect.
    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    // The last row: (732 - 540) / 192 = 1 and (768 - 960) / 192 = -1. In the third row depth 4
    // from z = -10 gives world z = -6.
    const Case cases[] = {
        {{540, 960, 10}, {0, 0, 0}},
        {{1080, 1920, 10}, {2.8125f, 5, 0}},
        {{0, 0, 4}, {-2.8125f, -5, -6}},
        {{732, 768, 10}, {1, -1, 0}},
    };
    for (const Case& c : cases) {
        testing::ExpectVectorNear(camera->ScreenToWorldPoint(c.screen), c.world, kCameraTolerance);
        testing::ExpectVectorNear(camera->WorldToScreenPoint(c.world), c.screen, kCameraTolerance);
    }
    const Ray ray = camera->ScreenPointToRay({732, 768});
    // The ray starts on the near plane, not at the camera's position.
    testing::ExpectVectorNear(ray.origin(), {1, -1, -10 + camera->nearClipPlane}, kCameraTolerance);
    testing::ExpectVectorNear(ray.direction(), {0, 0, 1}, kCameraTolerance);
}

TEST_F(CameraTest, PerspectiveProjectsThroughTheFieldOfView) {
    Camera* camera = MakeCamera(false, {0, 0, 0});
    camera->fieldOfView = 90.0f;
    // At depth 10 a 90 degree view is 20 units high.
    testing::ExpectVectorNear(camera->ScreenToWorldPoint({540, 1920, 10}), {0, 10, 10}, kCameraTolerance);
    // Half the height at depth 20 is 20, and the 9:16 aspect scales it to 11.25 for the right
    // edge.
    testing::ExpectVectorNear(camera->ScreenToWorldPoint({1080, 960, 20}), {20 * 0.5625f, 0, 20},
                              kCameraTolerance);
    const Vector3 world{1.5f, -2.0f, 7.0f};
    testing::ExpectVectorNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world,
                              kCameraTolerance);

    // Converting to Vector2 drops the depth, so the ray can recover only the direction towards the
    // point.
    const Ray ray = camera->ScreenPointToRay(Vector2(camera->WorldToScreenPoint(world)));
    testing::ExpectVectorNear(ray.direction(), glm::normalize(world), kCameraTolerance);
    // The direction has unit length, so dividing by its z stretches it until the origin's depth
    // equals the near plane; off the view axis that distance is longer than nearClipPlane itself.
    testing::ExpectVectorNear(ray.origin(), ray.direction() * (camera->nearClipPlane / ray.direction().z),
                              kCameraTolerance);
}

TEST_F(CameraTest, RotationAndViewportRectAreApplied) {
    Camera* camera = MakeCamera(true, {0, 0, 0});
    // Looking down the world's -X axis, with only the right half of the screen.
    camera->transform()->setEulerAngles({0, -90, 0});
    camera->rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    EXPECT_EQ(camera->pixelWidth(), 540);
    EXPECT_EQ(camera->pixelHeight(), 1920);
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 1920.0f);
    // The right half spans x from 540 to 1080, so its centre is pixel 810; depth 3 along -X lands
    // at x = -3.
    testing::ExpectVectorNear(camera->ScreenToWorldPoint({810, 960, 3}), {-3, 0, 0}, kCameraTolerance);
    testing::ExpectVectorNear(camera->WorldToScreenPoint({-3, 5, 0}), {810, 1920, 3}, kCameraTolerance);
    // Viewport coordinates are relative to the camera's own rect: the centre is 0.5 here, although
    // pixel 810 is 0.75 of the full screen width.
    testing::ExpectVectorNear(camera->WorldToViewportPoint({-3, 5, 0}), {0.5f, 1, 3}, kCameraTolerance);

    // The pixel size follows the current resolution, so half of 1000 is seen without touching the
    // camera.
    Screen::SetResolution(1000, 2000);
    EXPECT_EQ(camera->pixelWidth(), 500);
}

TEST_F(CameraTest, MainIsTheFirstEnabledMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = MakeCamera(true);
    ui->isMain = false;
    Camera* first = MakeCamera(false);
    Camera* second = MakeCamera(false);
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui, first, second}));
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    first->gameObject()->SetActive(true);
    // Reactivating a camera does not give it back its former place: it now comes after second.
    EXPECT_EQ(Camera::main(), second);
}

TEST_F(CameraTest, TargetTextureReplacesTheScreenInTheViewport) {
    auto* camera = MakeCamera(true);
    camera->targetTexture = std::make_shared<RenderTexture>(512, 256, 24, "slot0");
    // Half of the 512-pixel texture is 256 wide, as wide as it is high. The rect stays when the
    // texture is removed, giving 540 of the 1080 screen pixels.
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(camera->pixelWidth(), 256);
    EXPECT_EQ(camera->pixelHeight(), 256);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    camera->targetTexture = nullptr;
    EXPECT_EQ(camera->pixelWidth(), 540);
}

TEST_F(CameraTest, LightsAreLitOnlyWhenEnabledOnAnActiveObject) {
    auto* object = GameObject::Create("Light");
    auto* light = object->AddComponent<Light>();
    EXPECT_TRUE(light->isLit());
    light->setEnabled(false);
    EXPECT_FALSE(light->isLit());
    light->setEnabled(true);
    object->SetActive(false);
    EXPECT_FALSE(light->isLit());
}

TEST_F(CameraTest, SkinnedMeshRenderersShareTheirMaterialAndTexturesKeepTheirSize) {
    auto* body = GameObject::Create("Model")->AddComponent<SkinnedMeshRenderer>();
    auto material = std::make_shared<Material>("Dancer");
    body->setSharedMaterial(material);
    EXPECT_EQ(body->sharedMaterial(), material);
    // Sizes below one are raised to 1 in each dimension.
    const RenderTexture small(0, -3, 16);
    EXPECT_EQ(small.width(), 1);
    EXPECT_EQ(small.height(), 1);
    RenderTexture texture(64, 32);
    // Constructing a texture only describes it; Create and Release switch the created state.
    EXPECT_FALSE(texture.IsCreated());
    EXPECT_TRUE(texture.Create());
    texture.Release();
    EXPECT_FALSE(texture.IsCreated());
}

}  // namespace
}  // namespace engine
