/*
 * Places children by walking down from the top edge, and measures them with the same walk, so
 * inactive children take neither height nor spacing in both.
 */
#include "profile/Sorvane/UI/VerticalLayoutGroup.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/UI/RectTransform.h"

namespace Sorvane::UI {
namespace {

template <typename Visit>
void ForEachActiveChild(const engine::Transform& parent, Visit&& visit) {
    for (int32_t i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (!child || !child->gameObject()->activeSelf()) continue;
        if (auto* rect = child->gameObject()->GetComponent<engine::RectTransform>()) visit(*rect);
    }
}

}  // namespace

void VerticalLayoutGroup::SetLayoutVertical() const {
    float y = -padding.top;
    ForEachActiveChild(*transform(), [this, &y](engine::RectTransform& child) {
        // Read before the anchors change, because a vertically stretched child's height depends on
        // them.
        const float height = child.rect().height;
        child.setAnchorMin({child.anchorMin().x, 1.0f});
        child.setAnchorMax({child.anchorMax().x, 1.0f});
        child.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
        // The pivot lies (1 - pivot.y) of the height below the child's top. With top padding 10,
        // spacing 5 and a centred child 100 high, it lands at -60 and the next child's top is at
        // -115.
        child.setAnchoredPosition({child.anchoredPosition().x, y - height * (1.0f - child.pivot().y)});
        y -= height + spacing;
    });
}

float VerticalLayoutGroup::preferredHeight() const {
    float height = padding.top + padding.bottom;
    int32_t count = 0;
    ForEachActiveChild(*transform(), [&height, &count](const engine::RectTransform& child) {
        height += child.rect().height;
        ++count;
    });
    // Gaps lie only between children; without the test, an empty group would lose one spacing.
    if (count > 1) height += spacing * static_cast<float>(count - 1);
    return height;
}

}  // namespace Sorvane::UI
