#pragma once

#include "platform/Core/Behaviour.h"

namespace Sorvane::UI {

// Stacks the active child rectangles of its object from the top down, inside its padding, each spaced
// from the next. Children are pinned to the top edge and keep their own height and horizontal layout.
class VerticalLayoutGroup : public engine::Behaviour {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    Padding padding;
    float spacing = 0.0f;

    // Places the children now; runs every frame after the behaviours' updates.
    void SetLayoutVertical() const;
    // The height the children take, padding included.
    float preferredHeight() const;

protected:
    void LateUpdate() override { SetLayoutVertical(); }
};

}  // namespace Sorvane::UI
