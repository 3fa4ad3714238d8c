/*
 * Derives a rectangle from its parent's size, anchors, pivot and size delta, and keeps the
 * Transform's local position matching the anchored position. Rectangles are computed on demand up
 * the parent chain, while positions are stored and brought up to date lazily by Sync. Setters that
 * alter the rectangle go through Relayout, which syncs the subtree, makes the change and then
 * places its elements again.
 */
#include "platform/UI/RectTransform.h"

#include <vector>

#include "platform/App/Screen.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"

namespace engine {

namespace {

Vector2 Planar(const Vector3& v) {
    return {v.x, v.y};
}

}  // namespace

const RectTransform* RectTransform::parentRectTransform() const {
    const Transform* parent = transform() ? transform()->parent() : nullptr;
    // Only the direct parent counts: one without a RectTransform makes parentRect use the screen.
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
    if (const RectTransform* parent = parentRectTransform()) return parent->rect();
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect RectTransform::rect() const {
    const Rect parent = parentRect();
    // A parent 200 wide with anchors 0.25 to 0.75 and a size delta of 20 gives a width of 120;
    // with pivot 0.5 it runs from -60 to 60, as the pivot is the local origin.
    const Vector2 size = (_anchorMax - _anchorMin) * parent.size() + _sizeDelta;
    return {-_pivot * size, size};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = parentRect();
    const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parent.position() + parent.size() * anchor;
}

void RectTransform::Apply(Vector2 anchorReference) const {
    Transform* own = transform();
    const Vector2 local = anchorReference + _anchoredPosition;
    const Vector3 current = own->localPosition();
    own->setLocalPosition({local.x, local.y, current.z});
    // Remembered so that Sync can tell a move made through the Transform from a shift of the
    // parent's rectangle.
    _appliedLocal = local;
    _appliedReference = anchorReference;
    _laidOut = true;
}

void RectTransform::Sync() const {
    if (!transform()) return;
    const Vector2 reference = AnchorReference();
    const Vector2 local = Planar(transform()->localPosition());
    // A fresh object starts at its anchors; one already placed through its Transform keeps that place.
    if (!_laidOut && local == Vector2(0.0f)) {
        Apply(reference);
        return;
    }
    _laidOut = true;
    // A move made outside wins over a parent change: the place is kept and the anchored position
    // recomputed from it.
    if (local != _appliedLocal) {
        _anchoredPosition = local - reference;
        _appliedLocal = local;
        _appliedReference = reference;
        return;
    }
    if (reference != _appliedReference) Apply(reference);
}

template <typename Change>
void RectTransform::Relayout(Change&& change) {
    std::vector<RectTransform*> affected;
    if (gameObject()) affected = gameObject()->GetComponentsInChildren<RectTransform>(true);
    if (affected.empty()) affected.push_back(this);
    // Outside moves must be taken in against the old layout; after the change they would be
    // measured from the new anchors.
    for (RectTransform* each : affected)
        each->Sync();
    change();
    // Parents come before their children, so each child is laid out in its parent's new rectangle.
    for (RectTransform* each : affected) {
        if (each->transform()) each->Apply(each->AnchorReference());
    }
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::setAnchoredPosition(const Vector2& position) {
    Sync();
    _anchoredPosition = position;
    if (transform()) Apply(AnchorReference());
}

void RectTransform::setAnchorMin(const Vector2& anchor) {
    Relayout([&] { _anchorMin = anchor; });
}

void RectTransform::setAnchorMax(const Vector2& anchor) {
    Relayout([&] { _anchorMax = anchor; });
}

void RectTransform::setPivot(const Vector2& pivot) {
    Relayout([&] { _pivot = pivot; });
}

void RectTransform::setSizeDelta(const Vector2& delta) {
    Relayout([&] { _sizeDelta = delta; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - _sizeDelta * _pivot;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + _sizeDelta * (Vector2(1.0f) - _pivot);
}

void RectTransform::setOffsetMin(const Vector2& offset) {
    const Vector2 change = offset - offsetMin();
    // With pivot 0.5, raising offsetMin by 10 shrinks the size by 10 and moves the position by 5,
    // so offsetMax stays put.
    const Vector2 position = anchoredPosition() + change * (Vector2(1.0f) - _pivot);
    Relayout([&] {
        _sizeDelta -= change;
        _anchoredPosition = position;
    });
}

void RectTransform::setOffsetMax(const Vector2& offset) {
    const Vector2 change = offset - offsetMax();
    const Vector2 position = anchoredPosition() + change * _pivot;
    Relayout([&] {
        _sizeDelta += change;
        _anchoredPosition = position;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    // The anchors already supply this much, so only the rest goes into the size delta: 120 wanted
    // with 100 spanned leaves 20.
    const float spanned = parentRect().size()[i] * (_anchorMax[i] - _anchorMin[i]);
    Vector2 delta = _sizeDelta;
    delta[i] = size - spanned;
    setSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    // Clockwise from the minimum corner, with y pointing up.
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Corners depend on stored positions all the way up, so stale ones are synced first. Going
    // child first is fine because Sync uses the parent's rectangle, not its position.
    for (const Transform* each = transform(); each; each = each->parent()) {
        if (const auto* rectTransform = each->GetComponent<RectTransform>()) rectTransform->Sync();
    }
    std::array<Vector3, 4> corners = GetLocalCorners();
    if (!transform()) return corners;
    for (Vector3& corner : corners)
        corner = transform()->TransformPoint(corner);
    return corners;
}

}  // namespace engine
