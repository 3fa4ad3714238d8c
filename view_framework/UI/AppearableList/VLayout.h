#pragma once

#include <cstdint>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Math/Vector.h"
#include "platform/UI/RectTransform.h"

namespace Keltonar::Vantrel {

// Stacks the active child rectangles from the top down with paddings and spacing, and sizes itself to fit.
class VLayout final : public engine::Behaviour {
public:
    int32_t padTop = 0;
    int32_t padBottom = 0;
    int32_t spacing = 10;
    // An editor switch; the layout does not read it.
    bool liveUpdate = false;

    void Refresh();
    void DelayRefresh();
    // Puts the child's top edge y units below the layout's top.
    void SetChildPosition(engine::RectTransform* child, float y);

    // The engine raises neither of these, so LateUpdate watches for them.
    void OnTransformChildrenChanged();
    void OnRectTransformDimensionsChange();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool ChildrenChanged() const;
    void RememberState();

    float _width = 0.0f;
    float _height = 0.0f;
    std::vector<int32_t> _seenChildren;
    engine::Vector2 _seenSize{0.0f, 0.0f};
};

}  // namespace Keltonar::Vantrel
