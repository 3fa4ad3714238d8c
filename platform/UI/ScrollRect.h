#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "platform/Math/Rect.h"
#include "platform/Math/Vector.h"
#include "platform/UI/RectTransform.h"

namespace engine::ui {

// A content rectangle that scrolls behind a viewport (the scroll view's own rectangle when none is set).
// The normalized position runs from 0 (left, bottom) to 1 (right, top) of the content's scrollable range.
// A flung content keeps moving in LateUpdate on real time, slowing down by decelerationRate per second.
// onValueChanged is raised with the normalized position whenever the content moved.
class ScrollRect : public Behaviour {
public:
    enum class MovementType { Unrestricted, Clamped };

    ScrollRect() = default;

    RectTransform* content() const { return _content.get(); }
    void setContent(RectTransform* content);
    RectTransform* viewport() const { return _viewport.get(); }
    void setViewport(RectTransform* viewport) { _viewport = viewport; }
    // The viewport, or this object's own rectangle.
    RectTransform* viewRect() const;

    bool horizontal() const { return _horizontal; }
    void setHorizontal(bool scrolls) { _horizontal = scrolls; }
    bool vertical() const { return _vertical; }
    void setVertical(bool scrolls) { _vertical = scrolls; }
    MovementType movementType() const { return _movementType; }
    void setMovementType(MovementType type) { _movementType = type; }
    bool inertia() const { return _inertia; }
    void setInertia(bool inertia) { _inertia = inertia; }
    float decelerationRate() const { return _decelerationRate; }
    void setDecelerationRate(float rate) { _decelerationRate = rate; }
    Vector2 velocity() const { return _velocity; }
    void setVelocity(const Vector2& velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {0.0f, 0.0f}; }

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(const Vector2& position);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void setHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void setVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // The viewport's rectangle and the content's bounds, both in the viewport's space. A content smaller
    // than the view counts as the view's size around the content's pivot.
    Rect viewBounds() const;
    Rect contentBounds() const;

    // A simulated drag by delta (on the axes that scroll) and a release with a velocity; both need a
    // reachable view. True when they acted.
    bool Drag(const Vector2& delta);
    bool Fling(const Vector2& velocity);

    Event<Vector2> onValueChanged;

protected:
    // Every move of the content goes through these two, so a derived view can follow the scrolling.
    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPosition(float value, int axis);
    float NormalizedPosition(int axis) const;

    void LateUpdate() override;

private:
    bool Reachable() const;
    bool Scrolls(int axis) const { return axis == 0 ? _horizontal : _vertical; }
    // How far the content must move (after moving it by delta) to stay inside the view; zero unless
    // clamped.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void NotifyIfMoved();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Clamped;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    Vector2 _velocity{0.0f, 0.0f};
    Vector2 _previousPosition{0.0f, 0.0f};
    Rect _previousContentBounds;
    Rect _previousViewBounds;
};

}  // namespace engine::ui
