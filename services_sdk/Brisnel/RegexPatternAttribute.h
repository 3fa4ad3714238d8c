#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Text/Regex.h"
#include "services_sdk/Brisnel/ValidateLogEventAttribute.h"

namespace QTX {

// The value's text must contain a match of at least one pattern (ECMAScript syntax).
class RegexPatternAttribute : public ValidateLogEventAttribute {
public:
    explicit RegexPatternAttribute(std::string pattern);
    explicit RegexPatternAttribute(std::vector<std::string> patterns);

    void Validate(const BrisnelEvent& event, const BrisnelField& field,
                  const engine::Payload& value) const override;

    std::vector<std::string> regexes;

protected:
    // The class's name without "Attribute", as the failure message names the check.
    virtual std::string_view checkName() const { return "RegexPattern"; }

private:
    // A pattern that does not compile is logged once here and matches nothing.
    std::vector<engine::Regex> _compiled;
};

}  // namespace QTX
