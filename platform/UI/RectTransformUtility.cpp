/*
 * Converts between screen pixels, world space and a rectangle's own space by meeting a ray with
 * the rectangle's plane. CanvasCamera picks the camera to hand to the other methods, where null
 * means that world x and y already are screen pixels. The local conversion builds on the world one
 * and fails exactly when that does. The plane has no edges here, so a true result does not say
 * that the point lies within the rectangle.
 */
#include "platform/UI/RectTransformUtility.h"

#include <cmath>

#include "platform/Core/Transform.h"
#include "platform/Physics/Ray.h"
#include "platform/Rendering/Camera.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/RectTransform.h"

namespace engine {

namespace {

// Smallest dot product of ray direction and plane normal that still counts as crossing the plane.
// It is the divisor of the distance, which would grow without bound near zero.
constexpr float kParallel = 1e-6f;

}  // namespace

Camera* RectTransformUtility::CanvasCamera(ui::Canvas* canvas) {
    if (!canvas) return nullptr;
    ui::Canvas* root = canvas->rootCanvas();
    switch (root->renderMode()) {
        case ui::Canvas::RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case ui::Canvas::RenderMode::ScreenSpaceCamera:
            return root->worldCamera();
        case ui::Canvas::RenderMode::WorldSpace:
            return root->worldCamera() ? root->worldCamera() : Camera::main();
    }
    return nullptr;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    if (!camera) return {world.x, world.y};
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screen, const Camera* camera,
                                                              Vector3& world) {
    if (!rect || !rect->transform()) return false;
    const Transform* transform = rect->transform();
    const Ray ray = camera ? camera->ScreenPointToRay(screen)
                           : Ray(Vector3(screen.x, screen.y, 0.0f), Vector3(0.0f, 0.0f, 1.0f));
    const Vector3 normal = transform->forward();
    const float along = glm::dot(ray.direction(), normal);
    if (std::abs(along) < kParallel) return false;
    // Without a camera, screen point (200, 100) and a plane through z = 5 with normal (0, 0, 1)
    // give along = 1 and distance = 5, so the hit is (200, 100, 5).
    const float distance = glm::dot(transform->position() - ray.origin(), normal) / along;
    // The screen's depth axis is a line through the point; a camera only sees what lies ahead of it.
    if (camera && distance < 0) return false;
    world = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              const Vector2& screen, const Camera* camera,
                                                              Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    const Vector3 point = rect->transform()->InverseTransformPoint(world);
    local = {point.x, point.y};
    return true;
}

}  // namespace engine
