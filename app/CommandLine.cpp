/*
 * Splits an argument list into a command and a map of named options while constructing, and serves
 * later lookups from that map. Values stay text until GetInt parses one. Misuse surfaces as
 * UsageError, whether found while splitting or when a command asks for an option. CheckKnown is a
 * separate step because the set of accepted options depends on the command.
 */
#include "app/CommandLine.h"

#include "platform/Util/Parse.h"

namespace app {

CommandLine::CommandLine(const std::vector<std::string>& arguments, const std::set<std::string>& flags) {
    if (arguments.empty()) throw UsageError("missing command");
    _command = arguments.front();
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The size test also refuses a bare "--", so a stored name is never empty.
        if (argument.size() < 3 || argument.rfind("--", 0) != 0)
            throw UsageError("unexpected argument '" + argument + "'");
        const std::string name = argument.substr(2);
        if (_options.contains(name)) throw UsageError("option --" + name + " given twice");
        if (flags.contains(name)) {
            _options[name] = "true";
            continue;
        }
        // The next argument becomes the value unexamined, so "--frames -5" stores "-5". The ++i
        // below keeps the loop from reading that value as an option.
        if (i + 1 >= arguments.size()) throw UsageError("option --" + name + " needs a value");
        _options[name] = arguments[++i];
    }
}

std::optional<std::string> CommandLine::Get(const std::string& name) const {
    const auto found = _options.find(name);
    if (found == _options.end()) return std::nullopt;
    return found->second;
}

std::string CommandLine::Require(const std::string& name) const {
    auto value = Get(name);
    if (!value) throw UsageError("missing option --" + name);
    return *value;
}

int CommandLine::GetInt(const std::string& name, int fallback) const {
    // The fallback covers an absent option; one that is present but does not parse throws instead.
    const auto value = Get(name);
    if (!value) return fallback;
    int32_t parsed = 0;
    if (!engine::Parse::TryParseInt(*value, parsed))
        throw UsageError("option --" + name + " takes a whole number, not '" + *value + "'");
    return parsed;
}

void CommandLine::CheckKnown(const std::set<std::string>& known) const {
    for (const auto& [name, value] : _options) {
        if (!known.contains(name)) throw UsageError("unknown option --" + name + " for '" + _command + "'");
    }
}

}  // namespace app
