#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the pointer that pressed the object moved past the drag
// threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
