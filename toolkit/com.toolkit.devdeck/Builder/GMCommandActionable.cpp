/*
 * Gathers many panel methods in one drop-down and runs the chosen one with typed arguments. Awake
 * checks the controls and adds the "NONE" option; Binding then adds one numbered option per
 * command and files the method under that same option text. Choosing an option shows its parameter
 * names, and a click looks the text up again, converts the input and invokes the method. The
 * option text is the only link between drop-down and method, so both must be built from the same
 * string.
 */
#include "toolkit/com.toolkit.devdeck/Builder/GMCommandActionable.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/Events/Delegate.h"
#include "platform/Log/Debug.h"
#include "platform/Util/Format.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMemberHost.h"

namespace Toolkit::DevDeck2 {

namespace {

// The trimmed text split on single blanks: consecutive blanks give empty tokens, an empty text one token.
std::vector<std::string> SplitArguments(const std::string& text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kWhiteSpace);
    // Trimming comes first so that outer blanks yield no tokens: " 10  gold " becomes "10  gold"
    // and splits into "10", "" and "gold".
    const std::string trimmed = first == std::string::npos
                                    ? std::string()
                                    : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
    std::vector<std::string> tokens;
    size_t start = 0;
    while (true) {
        const size_t blank = trimmed.find(' ', start);
        tokens.push_back(
            trimmed.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) return tokens;
        start = blank + 1;
    }
}

}  // namespace

void GMCommandActionable::Awake() {
    // The placeholder is not required: without it commands still run and only the parameter names
    // are not shown.
    _valid = _dropdown && _inputField && _button;
    if (!_valid) return;
    _button->onClick += engine::Delegate<>(this, &GMCommandActionable::InvokeCommand);
    _dropdown->ClearOptions();
    _dropdown->AddOptions(std::vector<std::string>{kNoneOption});
    _dropdown->onValueChanged += engine::Delegate<int32_t>(this, &GMCommandActionable::ShowParameters);
}

void GMCommandActionable::Binding(const std::string& label, engine::Behaviour* target,
                                  const GMMethodInfo* method,
                                  const std::optional<std::vector<engine::Payload>>& /*parameters*/) {
    if (!_valid) return;
    // Counted up before use, so the first command reads "1. Win". The number also keeps two
    // commands with equal labels apart as map keys.
    ++_index;
    const std::string option = engine::Format::String("{0}. {1}", _index, label);
    // One target serves all commands: each binding replaces the one before.
    _target = target;
    _dropdown->AddOptions(std::vector<std::string>{option});
    _dicGMCommand.try_emplace(option, method);
}

std::string GMCommandActionable::SelectedOption() const {
    const int32_t selected = _dropdown->value();
    const auto& options = _dropdown->options();
    // An index outside the list gives an empty string, which matches no command.
    if (selected < 0 || selected >= static_cast<int32_t>(options.size())) return {};
    return options[static_cast<size_t>(selected)].text;
}

void GMCommandActionable::ShowParameters(int32_t /*option*/) {
    const auto found = _dicGMCommand.find(SelectedOption());
    // "NONE" has no map entry, so choosing it leaves the placeholder's text as it was.
    if (found == _dicGMCommand.end() || !found->second || !_placeholder) return;
    const std::vector<GMParameterInfo>& parameters = found->second->parameters;
    std::string names;
    for (size_t i = 0; i < parameters.size(); ++i)
        names += (i == 0 ? "" : " ") + parameters[i].name;
    _placeholder->setText(names);
}

void GMCommandActionable::InvokeCommand() {
    if (!_valid) return;
    try {
        const std::vector<std::string> tokens = SplitArguments(_inputField->text());
        const std::string option = SelectedOption();
        const auto found = _dicGMCommand.find(option);
        // Running "NONE" ends here too, and the catch below writes "Error" into the input.
        if (found == _dicGMCommand.end())
            throw std::out_of_range(
                fmt::format("The given key '{}' was not present in the dictionary.", option));
        const GMMethodInfo* method = found->second;
        if (!method) {
            engine::Debug::Log("Method is Empty!!!");
            return;
        }
        std::vector<engine::Payload> arguments;
        arguments.reserve(method->parameters.size());
        for (size_t i = 0; i < method->parameters.size(); ++i) {
            const GMParameterInfo& parameter = method->parameters[i];
            // Tokens fill parameters by position and defaults cover the rest: with parameters id
            // and count = 5, the input "7" gives 7 and 5. Surplus tokens are ignored. An empty
            // input still counts as one empty token, so the first parameter is parsed from "" and
            // not taken from its default.
            if (i < tokens.size())
                arguments.push_back(parameter.type->Parse(tokens[i]));
            else
                arguments.push_back(
                    parameter.type->Convert(parameter.defaultValue.value_or(engine::Payload())));
        }
        auto* host = dynamic_cast<GMMemberHost*>(_target.get());
        if (!host) throw std::runtime_error("Object reference not set to an instance of an object.");
        method->Invoke(*host, arguments);
    } catch (const std::exception& error) {
        engine::Debug::LogError(error.what());
        _inputField->setText(kErrorText);
    }
}

}  // namespace Toolkit::DevDeck2
