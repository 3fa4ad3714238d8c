/*
 * Scrolls by changing the content's anchored position, measuring both rectangles in the view's
 * space. Drags and flung movement first pass through CalculateOffset, which returns the correction
 * that keeps a clamped content over the view. Fling only stores a velocity, which LateUpdate then
 * spends frame by frame. NotifyIfMoved compares the layout with the last one reported, so a change
 * is raised once, whoever made it.
 */
#include "platform/UI/ScrollRect.h"

#include <algorithm>
#include <array>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Loop/Time.h"
#include "platform/Math/Mathf.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/GraphicRaycaster.h"
#include "platform/UI/RectTransform.h"

namespace engine::ui {

void ScrollRect::setContent(RectTransform* content) {
    _content = content;
    if (!content) return;
    // The present layout becomes the baseline for NotifyIfMoved, so assigning a content raises no
    // event by itself.
    _previousPosition = content->anchoredPosition();
    _previousContentBounds = contentBounds();
    _previousViewBounds = viewBounds();
}

RectTransform* ScrollRect::viewRect() const {
    if (_viewport) return _viewport.get();
    return GetComponent<RectTransform>();
}

Rect ScrollRect::viewBounds() const {
    const RectTransform* view = viewRect();
    return view ? view->rect() : Rect();
}

Rect ScrollRect::contentBounds() const {
    const RectTransform* view = viewRect();
    if (!_content || !view) return {};
    const std::array<Vector3, 4> corners = _content->GetWorldCorners();
    view->GetWorldCorners();  // lays the view out before its transform is read
    Vector2 min(Mathf::Infinity), max(Mathf::NegativeInfinity);
    for (const Vector3& corner : corners) {
        const Vector3 local = view->transform()->InverseTransformPoint(corner);
        min = glm::min(min, Vector2(local.x, local.y));
        max = glm::max(max, Vector2(local.x, local.y));
    }
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    const Vector2 viewSize = viewBounds().size();
    const Vector2 pivot = _content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // A content smaller than the view is grown to the view's size, with the pivot deciding
        // which side takes the extra. With a view of 0 to 300, a content at 200 to 300 and pivot
        // 1, excess is 200, the center goes from 250 to 150 and the bounds become 0 to 300, so the
        // top edge stays put.
        const float excess = viewSize[axis] - size[axis];
        if (excess <= 0.0f) continue;
        center[axis] -= excess * (pivot[axis] - 0.5f);
        size[axis] = viewSize[axis];
    }
    return {center - size * 0.5f, size};
}

float ScrollRect::NormalizedPosition(int axis) const {
    const Rect view = viewBounds();
    const Rect bounds = contentBounds();
    const float viewMin = view.position()[axis];
    const float contentMin = bounds.position()[axis];
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0.0f || Mathf::Approximately(hidden, 0.0f)) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::setNormalizedPosition(const Vector2& position) {
    // Each axis moves and reports on its own, so one call can raise onValueChanged twice.
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!_content) return;
    if (_movementType == MovementType::Clamped) value = Mathf::Clamp01(value);
    const Rect view = viewBounds();
    const Rect bounds = contentBounds();
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // The inverse of NormalizedPosition. With the view starting at 0 and 500 units hidden, value
    // 0.3 puts the content's low edge at -150, and reading it back gives 150 / 500 = 0.3. The
    // horizontal and vertical switches are not asked here, so code can place an axis that users
    // cannot scroll.
    const float contentMin = view.position()[axis] - value * hidden;
    Vector2 position = _content->anchoredPosition();
    const float target = position[axis] + contentMin - bounds.position()[axis];
    // Moves of 0.01 or less are dropped before the velocity is cleared, so such a call does not
    // stop a running fling.
    if (Mathf::Abs(position[axis] - target) <= 0.01f) return;
    position[axis] = target;
    _content->setAnchoredPosition(position);
    _velocity[axis] = 0.0f;
    NotifyIfMoved();
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!_content) return;
    const Vector2 current = _content->anchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position == current) return;
    _content->setAnchoredPosition(position);
    NotifyIfMoved();
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0.0f);
    if (_movementType == MovementType::Unrestricted || !_content) return offset;
    const Rect view = viewBounds();
    const Rect bounds = contentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        const float min = bounds.position()[axis] + delta[axis];
        const float max = min + bounds.size()[axis];
        const float minOffset = view.position()[axis] - min;
        const float maxOffset = view.position()[axis] + view.size()[axis] - max;
        // A negative minOffset is a gap at the low edge, a positive maxOffset one at the high
        // edge. With view and content both starting at 0, a delta of 10 gives minOffset -10, which
        // cancels the move. One branch is enough because contentBounds is at least as large as the
        // view, so gaps cannot open on both sides.
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

bool ScrollRect::Reachable() const {
    if (!isActiveAndEnabled() || !_content || !CanvasGroup::BlocksRaycastsAt(*gameObject())) return false;
    const auto* raycaster = GetComponentInParent<GraphicRaycaster>(true);
    return !raycaster || raycaster->isActiveAndEnabled();
}

bool ScrollRect::Drag(const Vector2& delta) {
    if (!Reachable()) return false;
    // Taking hold of the content ends any fling still running.
    _velocity = {0.0f, 0.0f};
    Vector2 moved = delta;
    if (!_horizontal) moved.x = 0.0f;
    if (!_vertical) moved.y = 0.0f;
    const Vector2 position = _content->anchoredPosition() + moved + CalculateOffset(moved);
    SetContentAnchoredPosition(position);
    return true;
}

bool ScrollRect::Fling(const Vector2& velocity) {
    if (!Reachable() || !_inertia) return false;
    _velocity = velocity;
    return true;
}

void ScrollRect::NotifyIfMoved() {
    if (!_content) return;
    const Vector2 position = _content->anchoredPosition();
    const Rect content = contentBounds();
    const Rect view = viewBounds();
    if (position == _previousPosition && content == _previousContentBounds && view == _previousViewBounds)
        return;
    // Stored before the event is raised, so a listener that moves the content is compared with
    // this state and does not report the same move again.
    _previousPosition = position;
    _previousContentBounds = content;
    _previousViewBounds = view;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::LateUpdate() {
    if (!_content) return;
    const float delta = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({0.0f, 0.0f});
    // A non-zero offset is enough to enter without any velocity, so a content left outside the
    // view, say after a resize, is pulled back even with inertia off.
    if (delta > 0.0f && (offset != Vector2(0.0f) || _velocity != Vector2(0.0f))) {
        Vector2 position = _content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (!_inertia) {
                _velocity[axis] = 0.0f;
                continue;
            }
            // Raising the rate to the elapsed time makes the slowdown independent of frame rate:
            // at rate 0.135 a velocity of 1000 is 135 after one second, however many frames that
            // took.
            _velocity[axis] *= Mathf::Pow(_decelerationRate, delta);
            // The decay alone only approaches zero, so speeds below one unit per second are cut
            // off to let the movement end.
            if (Mathf::Abs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
            position[axis] += _velocity[axis] * delta;
        }
        position += CalculateOffset(position - _content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    // Moves made by others (a tween, a layout) are reported too.
    NotifyIfMoved();
}

}  // namespace engine::ui
