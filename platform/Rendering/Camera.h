#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Math/Rect.h"
#include "platform/Math/Vector.h"
#include "platform/Physics/Ray.h"
#include "platform/Rendering/RenderTexture.h"

namespace engine {

// A view into the scene: orthographic or perspective, looking along its object's forward (+Z) axis, with
// the screen's pixels mapped through its normalised viewport rectangle. Screen points are in pixels from
// the bottom-left corner; their z is the depth in world units along the camera's forward axis. The
// camera's position and rotation place the view; its scale is ignored.
// Extra textures a camera renders besides its image; flags that combine.
enum class DepthTextureMode : uint8_t { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr DepthTextureMode operator&(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr DepthTextureMode operator~(DepthTextureMode a) {
    return static_cast<DepthTextureMode>(~static_cast<uint8_t>(a) & 7);
}

class Camera final : public Behaviour {
public:
    bool orthographic = false;
    // Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Cameras with a higher depth are in front of those with a lower one.
    float depth = 0.0f;
    // The viewport in fractions of the screen.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    // The main camera is the first enabled camera with this set.
    bool isMain = true;
    // Which extra textures it renders (kept as state; nothing is drawn).
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    // Draws into this texture instead of the screen when set; the viewport then maps onto its pixels.
    std::shared_ptr<RenderTexture> targetTexture;

    // The first camera, in the order they were enabled, that is active, enabled and marked main.
    static Camera* main();
    // Every active and enabled camera, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the viewport; 1 for an empty one.
    float aspect() const;

    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // A ray from the near plane through the screen point.
    Ray ScreenPointToRay(const Vector2& position) const;
    Ray ViewportPointToRay(const Vector2& position) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Camera-space point (x right, y up, z forward) of a viewport point at depth z.
    Vector3 ViewportToCamera(const Vector3& viewport) const;
    // The half extents of the view at unit depth (perspective) or at any depth (orthographic).
    Vector2 HalfExtents() const;
};

}  // namespace engine
