#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Math/Vector.h"

namespace engine::ui {

// Something a canvas shows: a colour, and whether taps may land on it.
class Graphic : public Behaviour {
public:
    const Color& color() const { return _color; }
    void setColor(const Color& color) { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void setRaycastTarget(bool target) { _raycastTarget = target; }

protected:
    Graphic() = default;

private:
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _raycastTarget = true;
};

}  // namespace engine::ui
