#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the pointer came over the object.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
