/*
 * Keeps one program-wide list of enabled cameras and converts points between world, viewport and
 * screen space. pixelRect turns the normalised rectangle into pixels, aspect and HalfExtents
 * derive the view's shape from it, and the world conversions scale by those extents. Screen and
 * world conversions are chained through viewport space, so each mapping exists once in each
 * direction. OnEnable and OnDisable maintain the list, which has no lock of its own.
 */
#include "platform/Rendering/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/App/Screen.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"

namespace engine {
namespace {

// Perspective points this close to the camera plane are projected as if just in front of it.
constexpr float kMinDepth = 1e-6f;

// A function-local static, built on the first call, so a camera enabled early in the program still
// finds a constructed list. Entries can test false, so readers check each one before using it.
std::vector<Ref<Camera>>& enabledCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    for (const auto& camera : enabledCameras()) {
        if (camera && camera->isMain) return camera.get();
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> result;
    for (const auto& camera : enabledCameras()) {
        if (camera) result.push_back(camera.get());
    }
    return result;
}

void Camera::OnEnable() {
    auto& cameras = enabledCameras();
    // Dropping this camera before appending keeps it listed once and moves a re-enabled camera to
    // the back, which can change which one main() returns. Entries that test false are swept out
    // too.
    std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
    cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(enabledCameras(), [this](const Ref<Camera>& camera) { return !camera || camera == this; });
}

Rect Camera::pixelRect() const {
    const auto width = static_cast<float>(targetTexture ? targetTexture->width() : Screen::width());
    const auto height = static_cast<float>(targetTexture ? targetTexture->height() : Screen::height());
    // Clamping keeps the view on the target: edges at -0.25 and 0.75 of an 800 pixel width give 0
    // to 600.
    const float xMin = std::clamp(rect.xMin(), 0.0f, 1.0f), xMax = std::clamp(rect.xMax(), 0.0f, 1.0f);
    const float yMin = std::clamp(rect.yMin(), 0.0f, 1.0f), yMax = std::clamp(rect.yMax(), 0.0f, 1.0f);
    // An inverted rectangle collapses to zero size at its minimum edge rather than getting a
    // negative size.
    return Rect::MinMaxRect(xMin * width, yMin * height, std::max(xMin, xMax) * width,
                            std::max(yMin, yMax) * height);
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.width > 0.0f && pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Vector2 Camera::HalfExtents() const {
    // At 60 degrees the half height at depth 1 is tan(30°), about 0.577.
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::ViewportToCamera(const Vector3& viewport) const {
    const Vector2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    const Vector2 half = HalfExtents();
    // A perspective view widens with depth: that 0.577 becomes 5.77 at depth 10.
    const float scale = orthographic ? 1.0f : viewport.z;
    return {ndc.x * half.x * scale, ndc.y * half.y * scale, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * ViewportToCamera(position);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Transform* t = transform();
    const Vector3 local = glm::inverse(t->rotation()) * (position - t->position());
    const Vector2 half = HalfExtents();
    float scale = 1.0f;
    if (!orthographic) {
        // The sign is kept, so a point just behind the camera stays behind it. Only the divisor is
        // limited; the returned z is the true depth.
        const float depth = std::fabs(local.z) < kMinDepth ? std::copysign(kMinDepth, local.z) : local.z;
        scale = 1.0f / depth;
    }
    // With a zero extent the point lands in the viewport's centre, 0.5, instead of dividing by
    // zero.
    const float x = half.x > 0.0f ? local.x * scale / half.x : 0.0f;
    const float y = half.y > 0.0f ? local.y * scale / half.y : 0.0f;
    return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    const float x = pixels.width > 0.0f ? (position.x - pixels.x) / pixels.width : 0.0f;
    const float y = pixels.height > 0.0f ? (position.y - pixels.y) / pixels.height : 0.0f;
    return {x, y, position.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect pixels = pixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector2& position) const {
    const Vector3 onNear = ViewportToWorldPoint(Vector3(position, nearClipPlane));
    if (orthographic) return {onNear, transform()->forward()};
    // The camera-space point at depth 1 serves as the direction, so it is rotated but not offset
    // by the position.
    return {onNear, transform()->rotation() * ViewportToCamera(Vector3(position, 1.0f))};
}

Ray Camera::ScreenPointToRay(const Vector2& position) const {
    const Vector3 viewport = ScreenToViewportPoint(Vector3(position, 0.0f));
    return ViewportPointToRay(Vector2(viewport));
}

}  // namespace engine
