#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"
#include "toolkit/com.toolkit.devdeck/Builder/IGMMethodAble.h"

namespace Toolkit::DevDeck2 {

// A button that calls one method of the panel with the annotation's parameters.
class ButtonActionable final : public engine::Behaviour, public IGMMethodAble {
public:
    engine::Ref<engine::ui::Text> uiLable;
    // The button on this control's own object, taken when the control wakes.
    engine::Ref<engine::ui::Button> me;

    void Binding(const std::string& label, engine::Behaviour* target, const GMMethodInfo* method,
                 const std::optional<std::vector<engine::Payload>>& parameters) override;

protected:
    void Awake() override;
};

}  // namespace Toolkit::DevDeck2
