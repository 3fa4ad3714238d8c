#pragma once

#include "platform/Core/Behaviour.h"

namespace engine::ui {

// Stacks the active child rectangles of its object from the top down, inside its padding, each spaced
// from the next. Children keep their own size; the alignment places them across the row.
class VerticalLayoutGroup final : public Behaviour {
public:
    enum class ChildAlignment { UpperLeft, UpperCenter, UpperRight };

    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    VerticalLayoutGroup() = default;

    Padding padding;
    float spacing = 0.0f;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    // Places the children now; runs every frame after the behaviours' updates.
    void SetLayoutVertical() const;
    // The height the children take, padding and spacing included.
    float preferredHeight() const;

protected:
    void LateUpdate() override { SetLayoutVertical(); }
};

}  // namespace engine::ui
