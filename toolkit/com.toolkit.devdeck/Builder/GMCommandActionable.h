#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/Dropdown.h"
#include "platform/UI/InputField.h"
#include "platform/UI/Text.h"
#include "toolkit/com.toolkit.devdeck/Builder/IGMMethodAble.h"

namespace Toolkit::DevDeck2 {

// The one shared command control: a drop-down of commands ("NONE" first), a text input for the arguments
// (split on blanks) and a button that runs the chosen command. A failed command leaves "Error" in the
// input.
class GMCommandActionable final : public engine::Behaviour, public IGMMethodAble {
public:
    static constexpr const char* kNoneOption = "NONE";
    static constexpr const char* kErrorText = "Error";

    // The shared control of the panel being built; none before the first command and after a clear.
    static inline engine::Ref<GMCommandActionable> GMCommandParent;

    engine::Ref<engine::ui::Dropdown> _dropdown;
    engine::Ref<engine::ui::InputField> _inputField;
    // The input's placeholder: the chosen command's parameter names.
    engine::Ref<engine::ui::Text> _placeholder;
    engine::Ref<engine::ui::Button> _button;

    // Adds the command as the option "<n>. <label>", invoked on target.
    void Binding(const std::string& label, engine::Behaviour* target, const GMMethodInfo* method,
                 const std::optional<std::vector<engine::Payload>>& parameters) override;

    // True once the control found its drop-down, input and button when it woke.
    bool isValid() const { return _valid; }
    int32_t index() const { return _index; }
    // Runs the chosen command with the input's arguments (what the button does).
    void InvokeCommand();

protected:
    void Awake() override;

private:
    void ShowParameters(int32_t option);
    std::string SelectedOption() const;

    std::map<std::string, const GMMethodInfo*> _dicGMCommand;
    int32_t _index = 0;
    engine::Ref<engine::Behaviour> _target;
    bool _valid = false;
};

}  // namespace Toolkit::DevDeck2
