#pragma once

#include "platform/Events/Event.h"
#include "platform/UI/Selectable.h"

namespace engine::ui {

class Button final : public Selectable {
public:
    Button() = default;

    Event<> onClick;

    // A simulated tap: raises onClick when the button is interactable and reachable. True when it did.
    bool Click();
};

}  // namespace engine::ui
