#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the pointer dragging the object moved.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
