#pragma once

namespace engine {

class PointerEventData;

// Implemented by components that want to know when the pointer moved while over the object.
class IPointerMoveHandler {
public:
    virtual ~IPointerMoveHandler() = default;
    virtual void OnPointerMove(PointerEventData& eventData) = 0;
};

}  // namespace engine
