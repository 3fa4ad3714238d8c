#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Dropdown.h"
#include "platform/UI/Text.h"
#include "toolkit/com.toolkit.devdeck/Builder/IGMFieldAble.h"

namespace Toolkit::DevDeck2 {

// A drop-down list of the annotation's parameters; choosing one stores it in the field.
class DropdownOptionsActionable final : public engine::Behaviour, public IGMFieldAble {
public:
    engine::Ref<engine::ui::Text> uiLable;
    engine::Ref<engine::ui::Dropdown> dropdown;
    // The options shown, as text.
    std::vector<std::string> options;

    void Binding(const std::string& label, std::shared_ptr<GMMemberHost> target, const GMFieldInfo& field,
                 const GMMethodInfo* callback,
                 const std::optional<std::vector<engine::Payload>>& parameters) override;
};

}  // namespace Toolkit::DevDeck2
