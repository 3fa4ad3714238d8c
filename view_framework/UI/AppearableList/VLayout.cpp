/*
 * Lays out children vertically and polls for changes that call for a new layout. Refresh positions
 * the children, sets the resulting height and records what it saw; LateUpdate compares the current
 * children and size with that record and calls the matching handler. The record must be taken
 * after the layout's own resizing, or the next frame would take that resizing for an outside
 * change.
 */
#include "view_framework/UI/AppearableList/VLayout.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"

namespace Keltonar::Vantrel {

void VLayout::Refresh() {
    if (!engine::Object::IsAlive(this)) return;
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // With the pivot on the top edge, a change of height moves the bottom edge and leaves the top
    // in place.
    rect->setPivot({0.5f, 1.0f});
    float y = static_cast<float>(padTop);
    int count = 0;
    engine::Transform* parent = transform();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        auto* childRect = child->GetComponent<engine::RectTransform>();
        if (!child->activeSelf() || !childRect) continue;
        ++count;
        SetChildPosition(childRect, y);
        y += childRect->rect().height + static_cast<float>(spacing);
    }
    // The loop adds spacing after every child, so the last one is taken back. With paddings of 5,
    // spacing 10 and children 40 and 60 high, y goes 5, 55, 125 and the height is 125 - 10 + 5 =
    // 120. With no children laid out, only the paddings remain.
    _height = y - (count > 0 ? static_cast<float>(spacing) : 0.0f) + static_cast<float>(padBottom);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _height);
    RememberState();
}

void VLayout::DelayRefresh() {
    Refresh();
}

void VLayout::SetChildPosition(engine::RectTransform* child, float y) {
    // Both vertical anchors go to the parent's top edge, so the position below is measured from
    // there; the horizontal anchors stay as they are.
    child->setAnchorMin({child->anchorMin().x, 1.0f});
    child->setAnchorMax({child->anchorMax().x, 1.0f});
    const float height = child->rect().height;
    // The anchored position refers to the pivot, not the top edge. For y = 10, height 40 and pivot
    // 0.5 it is -(10 + 20) = -30.
    child->setAnchoredPosition({child->anchoredPosition().x, -(y + height * (1.0f - child->pivot().y))});
}

void VLayout::OnTransformChildrenChanged() {
    DelayRefresh();
}

void VLayout::OnRectTransformDimensionsChange() {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The height belongs to the layout, so one set from outside is overwritten with the last
    // computed value.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _height);
    const float width = rect->rect().width;
    // Only a new width repeats the whole layout, as it may change the children's heights.
    if (width != _width) {
        _width = width;
        Refresh();
    }
    RememberState();
}

void VLayout::OnEnable() {
    // The width the layout starts with counts as seen, so only a later change lays out again.
    if (const auto* rect = gameObject()->GetComponent<engine::RectTransform>()) _width = rect->rect().width;
    DelayRefresh();
}

void VLayout::LateUpdate() {
    // Children go first: the refresh this causes also records the size, so the comparison below
    // does not report the same change again.
    if (ChildrenChanged()) OnTransformChildrenChanged();
    const auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Rect now = rect->rect();
    if (now.width != _seenSize.x || now.height != _seenSize.y) OnRectTransformDimensionsChange();
}

// Reordering counts as a change because ids are compared position by position. A child resized or
// switched on or off in place does not, and needs an explicit Refresh.
bool VLayout::ChildrenChanged() const {
    const engine::Transform* parent = transform();
    if (static_cast<std::size_t>(parent->childCount()) != _seenChildren.size()) return true;
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->GetChild(i)->GetInstanceID() != _seenChildren[static_cast<std::size_t>(i)]) return true;
    }
    return false;
}

void VLayout::RememberState() {
    // Instance ids, not addresses: a new child may take the memory of one just destroyed.
    _seenChildren.clear();
    const engine::Transform* parent = transform();
    for (int i = 0; i < parent->childCount(); ++i)
        _seenChildren.push_back(parent->GetChild(i)->GetInstanceID());
    if (const auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
        const engine::Rect now = rect->rect();
        _seenSize = {now.width, now.height};
    }
}

}  // namespace Keltonar::Vantrel
