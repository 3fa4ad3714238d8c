#pragma once

#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Input/RaycastResult.h"

namespace engine {

class Camera;
class PointerEventData;

// Finds what lies under a pointer for the event system. Raycasters take part while active and enabled.
class BaseRaycaster : public Behaviour {
public:
    // Appends the objects under the pointer's screen position.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const = 0;
    // The camera whose view the raycaster searches, if any.
    virtual Camera* eventCamera() const = 0;

    // Every active and enabled raycaster, in the order they were enabled.
    static std::vector<BaseRaycaster*> allRaycasters();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
