#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "tile_mesh/Widget2D/AlignHandler.h"
#include "tile_mesh/Widget2D/ISizeListener.h"
#include "tile_mesh/Widget2D/ScaleHandler.h"
#include "tile_mesh/Widget2D/SizeHandler.h"
#include "tile_mesh/Widget2D/Widget2D.h"

namespace TileMesh {

// Makes its own widget follow a source widget: size, then scale, then position, each by its rule, every
// time the source resizes.
class WidgetTransform : public engine::Behaviour, public ISizeListener {
public:
    engine::Ref<Widget2D> source;
    SizeHandler size;
    ScaleHandler scale;
    AlignHandler align;

    // The widget it drives; the one on its own object when unset.
    Widget2D* self() const { return _self.get(); }
    void setSelf(Widget2D* widget) { _self = widget; }
    engine::Vector2 originalSize() const { return _originalSize; }

    void SetSource(Widget2D* widget);
    // Makes sure this component, and not its own widget, listens to the source.
    void ValidateListener();
    void Refresh();
    void OnResize(engine::Vector2 size) override;

    float alignX() const { return align.alignX; }
    void setAlignX(float value);
    float alignY() const { return align.alignY; }
    void setAlignY(float value);
    float scaleX() const { return scale.scaleX; }
    void setScaleX(float value);
    float scaleY() const { return scale.scaleY; }
    void setScaleY(float value);
    float sizePercentX() const { return size.percentX; }
    void setSizePercentX(float value);
    float sizePercentY() const { return size.percentY; }
    void setSizePercentY(float value);

protected:
    void Start() override;

private:
    void ApplySizeRule(engine::Vector2 source);
    void ApplyScaleRule(engine::Vector2 source, engine::Vector2 own);
    void ApplyAlignRule(engine::Vector2 source, engine::Vector2 own);

    engine::Ref<Widget2D> _self;
    engine::Vector2 _originalSize{0, 0};
};

}  // namespace TileMesh
