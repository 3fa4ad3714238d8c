#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/InputField.h"
#include "platform/UI/Text.h"
#include "toolkit/com.toolkit.devdeck/Builder/IGMFieldAble.h"

namespace Toolkit::DevDeck2 {

// A single-line text input that shows one field of the data object and stores the text when editing ends.
class InputFieldActionable final : public engine::Behaviour, public IGMFieldAble {
public:
    engine::Ref<engine::ui::Text> uiLable;
    engine::Ref<engine::ui::InputField> inputField;

    void Binding(const std::string& label, std::shared_ptr<GMMemberHost> target, const GMFieldInfo& field,
                 const GMMethodInfo* callback,
                 const std::optional<std::vector<engine::Payload>>& parameters) override;
};

}  // namespace Toolkit::DevDeck2
