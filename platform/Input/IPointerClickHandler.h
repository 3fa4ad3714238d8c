#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the pointer was pressed and released on the object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
