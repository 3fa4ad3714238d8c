#pragma once

#include <memory>

#include "platform/Core/Behaviour.h"
#include "platform/Math/Vector.h"

namespace engine {
class Material;
}

namespace engine::ui {

// Something a canvas shows: a colour, and whether taps may land on it.
class Graphic : public Behaviour {
public:
    const Color& color() const { return _color; }
    void setColor(const Color& color) { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void setRaycastTarget(bool target) { _raycastTarget = target; }
    // The material it is drawn with; null for the canvas default.
    const std::shared_ptr<Material>& material() const { return _material; }
    void setMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

protected:
    Graphic() = default;

private:
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
};

}  // namespace engine::ui
