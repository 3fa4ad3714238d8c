/*
 * Keeps a widget's size, scale and position in step with a source widget. A resize of the source
 * arrives in OnResize, and that, Start, SetSource and the setters all end in Refresh, which
 * applies the size, scale and align rules in that order. The order matters because the last two
 * work with the size the first one has just set. The proportions used by the size rule come from
 * _originalSize, which is recorded only while that rule is off.
 */
#include "tile_mesh/Widget2D/WidgetTransform.h"

#include <algorithm>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "platform/Math/Mathf.h"

namespace TileMesh {

void WidgetTransform::Start() {
    if (!_self) _self = GetComponent<Widget2D>();
    ValidateListener();
    Refresh();
}

void WidgetTransform::SetSource(Widget2D* widget) {
    source = widget;
    ValidateListener();
    Refresh();
}

void WidgetTransform::ValidateListener() {
    Widget2D* input = source.get();
    if (!input) {
        engine::Debug::LogWarning("[WidgetTransform] source is null!");
        return;
    }
    // With its own widget also listening to the source, two parties would react to the same
    // resize, so the widget is taken off before this component is added.
    if (Widget2D* output = _self.get(); output && input->ContainsListener(output)) {
        engine::Debug::LogWarning(
            "[WidgetTransform] Output widget found in input widget listeners. Removing to prevent conflicts "
            "on " +
            gameObject()->name());
        input->RemoveListener(output);
    }
    if (!input->ContainsListener(this)) input->AddListener(this);
}

void WidgetTransform::Refresh() {
    if (destroyed() || !source || !_self) return;
    // Frozen once a size axis is chosen. Otherwise each refresh would take the previous result as
    // its base and the ratio would drift.
    if (size.axis == AxisFilter::None) _originalSize = _self->size();
    const engine::Vector2 s = source->size();
    ApplySizeRule(s);
    const engine::Vector2 t = _self->size();
    ApplyScaleRule(s, t);
    ApplyAlignRule(s, t);
}

void WidgetTransform::ApplySizeRule(engine::Vector2 s) {
    if (size.axis == AxisFilter::None) return;
    const engine::Vector2 o = _originalSize;
    if (!size.keepRatio) {
        _self->setSize({HasX(size.axis) ? s.x * size.percentX + size.sizeDelta.x : o.x,
                        HasY(size.axis) ? s.y * size.percentY + size.sizeDelta.y : o.y});
        return;
    }
    switch (size.axis) {
        case AxisFilter::XY: {
            // Gives the largest size with the source's ratio that fits the original: original (4,
            // 2) and source (1, 1) give m = 2 and size (2, 2). Percent and delta play no part
            // here.
            const float m = std::min(o.x / s.x, o.y / s.y);
            _self->setSize({s.x * m, s.y * m});
            return;
        }
        case AxisFilter::X: {
            const float w = s.x * size.percentX + size.sizeDelta.x;
            // The height follows from the original ratio: with an original of (4, 2), a width of 6
            // gives a height of 3.
            _self->setSize({w, w / (o.x / o.y)});
            return;
        }
        case AxisFilter::Y: {
            const float h = s.y * size.percentY + size.sizeDelta.y;
            _self->setSize({(o.x / o.y) * h, h});
            return;
        }
        case AxisFilter::None:
            return;
    }
}

void WidgetTransform::ApplyScaleRule(engine::Vector2 s, engine::Vector2 t) {
    if (scale.axis == AxisFilter::None) return;
    engine::Transform* own = transform();
    if (!scale.keepRatio) {
        // An axis that is not selected goes back to scale 1 and does not keep its old value.
        own->setLocalScale({HasX(scale.axis) ? s.x / t.x * scale.scaleX : 1.0f,
                            HasY(scale.axis) ? s.y / t.y * scale.scaleY : 1.0f, 1.0f});
        return;
    }
    float k = 1;
    if (scale.axis == AxisFilter::X) {
        k = s.x / t.x * scale.scaleX;
    } else if (scale.axis == AxisFilter::Y) {
        k = s.y / t.y * scale.scaleY;
    } else {
        const float c = s.x * scale.scaleX / t.x;
        const float d = s.y * scale.scaleY / t.y;
        // Blends from the smaller factor, which fits inside the source, to the larger, which
        // covers it. Factors 2 and 3 with a fit of 0.5 give 2.5.
        k = std::min(c, d) + engine::Mathf::Clamp01(scale.fitParameter) * (std::max(c, d) - std::min(c, d));
    }
    own->setLocalScale({k, k, k});
}

void WidgetTransform::ApplyAlignRule(engine::Vector2 s, engine::Vector2 t) {
    if (align.axis == AxisFilter::None) return;
    engine::Transform* own = transform();
    // Starting from the current position preserves z and any axis that is not selected.
    engine::Vector3 position = own->localPosition();
    // An alignX of 0 is the source's left edge, 0.5 its centre and 1 its right edge. With source
    // width 10, own width 4, alignX 0, selfAlign.x 1 and no offset, x is -5 + 2 = -3.
    if (HasX(align.axis))
        position.x = s.x * (align.alignX - 0.5f) + align.offset.x + t.x * align.selfAlign.x * 0.5f;
    if (HasY(align.axis))
        position.y = s.y * (align.alignY - 0.5f) + align.offset.y + t.y * align.selfAlign.y * 0.5f;
    own->setLocalPosition(position);
}

void WidgetTransform::OnResize(engine::Vector2 /*size*/) {
    Refresh();
}

// Writing to the public align, scale or size fields directly skips this refresh, so the change
// would wait for the next one.
void WidgetTransform::setAlignX(float value) {
    align.alignX = value;
    Refresh();
}

void WidgetTransform::setAlignY(float value) {
    align.alignY = value;
    Refresh();
}

void WidgetTransform::setScaleX(float value) {
    scale.scaleX = value;
    Refresh();
}

void WidgetTransform::setScaleY(float value) {
    scale.scaleY = value;
    Refresh();
}

void WidgetTransform::setSizePercentX(float value) {
    size.percentX = value;
    Refresh();
}

void WidgetTransform::setSizePercentY(float value) {
    size.percentY = value;
    Refresh();
}

}  // namespace TileMesh
