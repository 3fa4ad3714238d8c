#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the pointer was pressed on the object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
