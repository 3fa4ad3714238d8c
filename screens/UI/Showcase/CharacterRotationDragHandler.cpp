/*
 * Turns drag events into rotation of the shared showcase and carries a fling on in Update. The
 * velocity links the two: each drag event overwrites it, and once released it decays until the
 * turn back to the front is requested.
 */
#include "screens/UI/Showcase/CharacterRotationDragHandler.h"

#include <cmath>

#include "platform/Input/PointerEventData.h"
#include "platform/Loop/Time.h"
#include "screens/UI/Showcase/CharacterChamber.h"

namespace Screens {

void CharacterRotationDragHandler::OnBeginDrag(engine::PointerEventData& eventData) {
    _rotationVelocity = 0;
    _isDragging = true;
    _lastPointerPosition = eventData.position;
}

void CharacterRotationDragHandler::OnDrag(engine::PointerEventData& eventData) {
    CharacterChamber* chamber = CharacterChamber::Instance();
    if (!_isDragging || !chamber) return;
    // With the default sensitivity a move of 10 pixels turns the model by 5 degrees.
    float angle = (eventData.position.x - _lastPointerPosition.x) * _rotationSensitivity;
    if (_invertDrag) angle = -angle;
    chamber->RotateCharacter(angle);
    _rotationVelocity = angle;
    _lastPointerPosition = eventData.position;
}

void CharacterRotationDragHandler::OnEndDrag(engine::PointerEventData&) {
    _isDragging = false;
    // A fast release leaves the velocity to Update, which asks for the reset itself once the spin
    // has died down.
    if (std::abs(_rotationVelocity) >= _momentumThreshold) return;
    _rotationVelocity = 0;
    StartAutoReset();
}

void CharacterRotationDragHandler::Update() {
    if (_isDragging || _rotationVelocity == 0) return;
    if (std::abs(_rotationVelocity) < _momentumThreshold) {
        _rotationVelocity = 0;
        StartAutoReset();
        return;
    }
    // The factor is 1 at 60 frames per second and 2 at 30, so the turn per second does not depend
    // on the frame rate.
    if (CharacterChamber* chamber = CharacterChamber::Instance())
        chamber->RotateCharacter(_rotationVelocity * engine::Time::deltaTime() * 60.0f);
    _rotationVelocity *= _momentumDamping;
}

void CharacterRotationDragHandler::StartAutoReset() {
    if (CharacterChamber* chamber = CharacterChamber::Instance()) chamber->StartAutoReset();
}

}  // namespace Screens
