#pragma once

#include "platform/Math/Vector.h"

namespace engine {

class Camera;
class RectTransform;

namespace ui {
class Canvas;
}  // namespace ui

// Conversions between the world space of canvas elements, screen pixels and a rectangle's own space. An
// overlay canvas (and a camera canvas without a camera) lays its elements out in screen pixels, so there
// world and screen points agree; the other canvases are seen through a camera, which projects them.
class RectTransformUtility {
public:
    // The camera a canvas's elements are seen through: none for an overlay canvas or a camera canvas
    // without one, the camera of a camera canvas, and the event camera of a world canvas (else the main
    // camera). The root canvas decides for a nested one; none for a missing canvas.
    static Camera* CanvasCamera(ui::Canvas* canvas);

    // The screen point of a world point: its x and y without a camera, else the camera's projection.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
    // Where the screen point meets the rectangle's plane, in world space: along the screen's depth axis
    // without a camera, else along the camera's ray through the point. False (world unchanged) when the
    // line runs along the plane, or the plane is behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screen,
                                                   const Camera* camera, Vector3& world);
    // The same point in the rectangle's local space (its pivot is the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screen,
                                                   const Camera* camera, Vector2& local);
};

}  // namespace engine
