#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Input/PointerAction.h"
#include "platform/Input/PointerEventData.h"
#include "platform/Input/RaycastResult.h"

namespace engine {

// Turns the frame's pointer changes (see Input) into pointer events on the objects under the pointers.
// It runs once per frame, right after the input step and before any behaviour's Update, on the current
// event system (the first one enabled that still is).
//
// For each change, in order, the pointer's ray is cast through every raycaster; the nearest hit of the
// frontmost camera is the object under the pointer. A press sends enter (to the hit object and its
// parents), then down to the first of them with a down handler; up goes to that object on release, then
// click when released over the same handler, then end-drag when dragging, then exit. A move sends exit
// and enter as the object under the pointer changes, move to the hovered objects, and once the pointer
// has moved pixelDragThreshold pixels from its press, begin-drag and then drag to the first drag handler
// of the pressed hierarchy. Pointers that are down but did not change are cast again each frame, so
// enter and exit follow objects moving under a still pointer.
class EventSystem final : public Behaviour {
public:
    // Screen distance from the press, in pixels, after which a moving pointer starts a drag.
    int32_t pixelDragThreshold = 10;

    static EventSystem* current();

    // Every hit under the pointer's position, frontmost camera first, then nearest first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // True while the pointer is down over an object.
    bool IsPointerOverGameObject(int32_t pointerId) const;
    // The event data of a pointer that is down, or null.
    const PointerEventData* GetPointerEventData(int32_t pointerId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Process();
    void ProcessAction(const PointerAction& action);
    void ProcessPress(PointerEventData& data);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessRelease(PointerEventData& data);
    void UpdateRaycast(PointerEventData& data) const;
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    bool ShouldStartDrag(const PointerEventData& data) const;

    std::map<int32_t, PointerEventData> _pointers;
};

}  // namespace engine
