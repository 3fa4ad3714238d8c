/*
 * Picks a value's text, from its registered enum attribute or else from ToString, and then applies
 * the chosen case.
 */
#include "services_sdk/Brisnel/ToStringAttribute.h"

#include <string>

#include "services_sdk/Brisnel/BrisnelEventUtils.h"
#include "services_sdk/Brisnel/ValueAttribute.h"

namespace QTX {

engine::Payload ToStringAttribute::Convert(const BrisnelEvent&, const BrisnelField&,
                                           const engine::Payload& value) const {
    // An empty payload stays empty, so no text is made up for a missing value.
    if (value.empty()) return {};
    const auto marked = ValueAttribute::Find(value);
    // The case change below applies to the registered text too, not only to the ToString form.
    const std::string text = marked ? marked->sValue : value.ToString();
    switch (converter) {
        case Converter::NoThing:
            return text;
        case Converter::ToLowerCase:
            return BrisnelEventUtils::ToLowerCase(text);
        case Converter::ToUpperCase:
            return BrisnelEventUtils::ToUpperCase(text);
        case Converter::ToSnakeCase:
            return BrisnelEventUtils::ToSnakeCase(text);
        case Converter::ToCamelCase:
            return BrisnelEventUtils::ToCamelCase(text);
        case Converter::ToPascalCase:
            return BrisnelEventUtils::ToPascalCase(text);
        case Converter::ToKebabCase:
            return BrisnelEventUtils::ToKebabCase(text);
    }
    // Reached only when converter holds a number outside the named cases, for instance through a
    // cast; the text then goes unchanged.
    return text;
}

}  // namespace QTX
