/*
 * Compiles the patterns once at construction and accepts a value when at least one matches its
 * text. Values of other types are matched through their ToString form, where the length checks
 * would report them.
 */
#include "services_sdk/Brisnel/RegexPatternAttribute.h"

#include <algorithm>

#include "services_sdk/Brisnel/BrisnelException.h"
#include "services_sdk/Brisnel/BrisnelField.h"
#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

RegexPatternAttribute::RegexPatternAttribute(std::string pattern)
    : RegexPatternAttribute(std::vector<std::string>{std::move(pattern)}) {}

RegexPatternAttribute::RegexPatternAttribute(std::vector<std::string> patterns)
    : regexes(std::move(patterns)) {
    // A pattern that fails is skipped and the rest still compile, so _compiled can be shorter than
    // regexes and their indexes need not line up.
    for (const auto& pattern : regexes) {
        try {
            _compiled.emplace_back(pattern);
        } catch (const engine::RegexPatternError& error) {
            QTXDebug::LogError(error.what());
        }
    }
}

void RegexPatternAttribute::Validate(const BrisnelEvent& event, const BrisnelField& field,
                                     const engine::Payload& value) const {
    if (value.empty()) {
        BrisnelException::ThrowErrorOnField(event, field, "Field '" + field.name() + "' must not be null");
        return;
    }
    const std::string text = value.ToString();
    // With no compiled pattern any_of gives false, so each value that gets this far is reported.
    const bool matches = std::any_of(_compiled.begin(), _compiled.end(),
                                     [&](const engine::Regex& regex) { return regex.IsMatch(text); });
    if (!matches)
        BrisnelException::ThrowErrorOnField(
            event, field, "Field '" + field.name() + "' is not match as " + std::string(checkName()));
}

}  // namespace QTX
