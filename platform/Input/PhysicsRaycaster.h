#pragma once

#include "platform/Input/BaseRaycaster.h"

namespace engine {

// Casts the pointer's ray from the camera on the same object through the 3D and 2D colliders in its view,
// between its near and far planes. Pointers outside the camera's viewport hit nothing.
class PhysicsRaycaster final : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const override;
    Camera* eventCamera() const override;
};

}  // namespace engine
