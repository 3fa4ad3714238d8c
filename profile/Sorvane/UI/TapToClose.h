#pragma once

#include <functional>

#include "platform/Core/Behaviour.h"
#include "platform/Input/IPointerDownHandler.h"

namespace Sorvane::UI {

// Closes the top popup when the pointer goes down on it, at most once per delay.
class TapToClose : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    // Shared by every close control; set once at start-up to hide the popup on top.
    static inline std::function<void()> CloseMethod;

    // Setting: seconds of real time during which a further press is ignored.
    float _delay = 0.0f;

    TapToClose();

    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    float _time;
};

}  // namespace Sorvane::UI
