#include "platform/UI/VerticalLayoutGroup.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/UI/RectTransform.h"

namespace engine::ui {
namespace {

template <typename Visit>
void ForEachActiveChild(const Transform& parent, Visit&& visit) {
    for (int32_t i = 0; i < parent.childCount(); ++i) {
        Transform* child = parent.GetChild(i);
        if (!child || !child->gameObject()->activeSelf()) continue;
        if (auto* rect = child->gameObject()->GetComponent<RectTransform>()) visit(*rect);
    }
}

float AnchorOf(VerticalLayoutGroup::ChildAlignment alignment) {
    switch (alignment) {
        case VerticalLayoutGroup::ChildAlignment::UpperLeft:
            return 0.0f;
        case VerticalLayoutGroup::ChildAlignment::UpperCenter:
            return 0.5f;
        case VerticalLayoutGroup::ChildAlignment::UpperRight:
            return 1.0f;
    }
    return 0.0f;
}

}  // namespace

void VerticalLayoutGroup::SetLayoutVertical() const {
    // Children are anchored at the top edge, across the row at the alignment's fraction, so their places
    // hold whatever width the parent has.
    const float anchorX = AnchorOf(childAlignment);
    float y = -padding.top;
    ForEachActiveChild(*transform(), [&](RectTransform& child) {
        const Rect size = child.rect();
        child.setAnchorMin({anchorX, 1.0f});
        child.setAnchorMax({anchorX, 1.0f});
        child.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.width);
        child.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.height);
        const float x = padding.left * (1.0f - anchorX) - padding.right * anchorX +
                        size.width * (child.pivot().x - anchorX);
        child.setAnchoredPosition({x, y - size.height * (1.0f - child.pivot().y)});
        y -= size.height + spacing;
    });
}

float VerticalLayoutGroup::preferredHeight() const {
    float height = padding.top + padding.bottom;
    int32_t count = 0;
    ForEachActiveChild(*transform(), [&height, &count](const RectTransform& child) {
        height += child.rect().height;
        ++count;
    });
    if (count > 1) height += spacing * static_cast<float>(count - 1);
    return height;
}

}  // namespace engine::ui
