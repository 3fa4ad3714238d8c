#pragma once

#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Component.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "tile_mesh/Widget2D/Size2D.h"

namespace TileMesh {

// A world-space 2D layout rectangle. Every size change is pushed at once to the target components (other
// widgets, UI rectangles, sprite renderers, box colliders) and then to the listeners, last added first.
class Widget2D : public engine::Behaviour {
public:
    // Set in the scene; sized through WidgetHandler.
    std::vector<engine::Ref<engine::Component>> targets;
    // Components implementing ISizeListener.
    std::vector<engine::Ref<engine::Component>> listeners;

    engine::Vector2 size() const { return _size.size(); }
    // Ignored when the size barely moves (squared distance below 1e-10).
    void setSize(engine::Vector2 value);
    float width() const { return _size.size().x; }
    float height() const { return _size.size().y; }
    // Ignored when approximately equal to the current value; the other axis is kept.
    void setWidth(float value);
    void setHeight(float value);
    engine::Vector2 pivot() const { return _size.pivot; }
    // Stores the pivot only: nothing is refreshed.
    void setPivot(engine::Vector2 value) { _size.pivot = value; }
    bool useZ() const { return _size.useZ; }
    void setUseZ(bool value) { _size.useZ = value; }
    const Size2D& sizeRecord() const { return _size; }
    // Scene set-up: the design size and outline settings, stored without a refresh.
    Size2D& sizeRecord() { return _size; }

    virtual void Refresh();
    void ApplySizeToComponents();
    void NotifyListeners();

    // False for none or a component that is not an ISizeListener; true when added or already listed.
    bool AddListener(engine::Component* component);
    bool RemoveListener(engine::Component* component);
    bool ContainsListener(const engine::Component* component) const;

protected:
    Size2D _size;
};

}  // namespace TileMesh
