#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the pointer dragging the object was released.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
