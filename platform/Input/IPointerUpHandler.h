#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the pointer that pressed the object was released
// (anywhere).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
