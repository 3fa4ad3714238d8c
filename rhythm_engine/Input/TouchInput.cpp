/*
 * Reports a complete tap at the moment of the press, without waiting for a release. Listeners of
 * the event are served first, then the input handler if there is one.
 */
#include "rhythm_engine/Input/TouchInput.h"

#include "platform/Input/PointerEventData.h"
#include "rhythm_engine/Input/IInputHandler.h"
#include "rhythm_engine/Input/VectorText.h"
#include "rhythm_engine/Rhythm/System/RhythmDebug.h"

namespace Rhythm {

void TouchInput::OnPointerDown(engine::PointerEventData& eventData) {
    if (!ValidateInput(eventData)) return;
    const engine::Vector3 position = GetWorldPos(eventData);
    RhythmDebug::Log("Input", "TouchInput: OnPointerDown at " + VectorText(position));
    const InputData data(InputPhase::Start, position, engine::Vector3(0), 0);
    OnTouch.Invoke(data);
    IInputHandler* target = inputHandler();
    if (!target) return;
    RhythmDebug::Log("Input", "TouchInput: Calling input handler " + handler->GetTypeName());
    // Both calls get the same record, so its phase reads Start in OnInputEnd too.
    target->OnInputBegin(data);
    target->OnInputEnd(data);
}

}  // namespace Rhythm
