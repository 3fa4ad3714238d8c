#pragma once

#include <array>

#include "platform/Core/Component.h"
#include "platform/Math/Rect.h"
#include "platform/Math/Vector.h"

namespace engine {

// The layout rectangle of a canvas object, kept beside its Transform. The rectangle is placed relative to
// the parent's rectangle (the screen, in pixels from the bottom-left corner, for a root or an object whose
// parent has no rectangle): anchors are fractions of the parent's rectangle, the pivot a fraction of this
// one, and anchoredPosition the pivot's offset from the anchor reference point. The Transform's local x and
// y follow from these; moving the Transform directly moves anchoredPosition with it.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;

    Vector2 anchoredPosition() const;
    void setAnchoredPosition(const Vector2& position);
    Vector2 anchorMin() const { return _anchorMin; }
    void setAnchorMin(const Vector2& anchor);
    Vector2 anchorMax() const { return _anchorMax; }
    void setAnchorMax(const Vector2& anchor);
    Vector2 pivot() const { return _pivot; }
    void setPivot(const Vector2& pivot);
    // The size beyond what the anchors span: the whole size when both anchors are equal.
    Vector2 sizeDelta() const { return _sizeDelta; }
    void setSizeDelta(const Vector2& delta);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void setOffsetMin(const Vector2& offset);
    Vector2 offsetMax() const;
    void setOffsetMax(const Vector2& offset);

    // This rectangle in its own local space: the pivot is the origin.
    Rect rect() const;
    // Makes the size along axis exactly size, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Corners in order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The rectangle this one is laid out in, in the parent's local space.
    Rect parentRect() const;

private:
    // Lays the Transform out again when the parent's rectangle moved, and takes up direct Transform moves.
    void Sync() const;
    void Apply(Vector2 anchorReference) const;
    Vector2 AnchorReference() const;
    const RectTransform* parentRectTransform() const;
    // Changes this rectangle while keeping the anchored positions of this one and every rectangle below it.
    template <typename Change>
    void Relayout(Change&& change);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    mutable Vector2 _anchoredPosition{0.0f, 0.0f};
    // What the Transform was last set to and against which reference point; a difference means a change.
    mutable Vector2 _appliedLocal{0.0f, 0.0f};
    mutable Vector2 _appliedReference{0.0f, 0.0f};
    mutable bool _laidOut = false;
};

}  // namespace engine
