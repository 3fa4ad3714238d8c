#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Input/IBeginDragHandler.h"
#include "platform/Input/IDragHandler.h"
#include "platform/Input/IEndDragHandler.h"
#include "platform/Math/Vector.h"

namespace Screens {

// Spins the showcase's model with a horizontal drag over its touch area. A fling keeps it turning, slowing
// by a factor per frame; once it is nearly still the showcase turns the model back to the front.
class CharacterRotationDragHandler : public engine::Behaviour,
                                     public engine::IBeginDragHandler,
                                     public engine::IDragHandler,
                                     public engine::IEndDragHandler {
public:
    // Degrees per pixel of horizontal drag.
    float _rotationSensitivity = 0.5f;
    bool _invertDrag = false;
    // Factor per frame.
    float _momentumDamping = 0.95f;
    // Degrees per 1/60 s under which the model counts as still.
    float _momentumThreshold = 0.1f;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    bool isDragging() const { return _isDragging; }
    float rotationVelocity() const { return _rotationVelocity; }

protected:
    void Update() override;

private:
    static void StartAutoReset();

    engine::Vector2 _lastPointerPosition{0, 0};
    bool _isDragging = false;
    // Degrees per step of 1/60 s.
    float _rotationVelocity = 0;
};

}  // namespace Screens
