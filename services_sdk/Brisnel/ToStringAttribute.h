#pragma once

#include "services_sdk/Brisnel/ConverterLogEventAttribute.h"

namespace QTX {

// Sends the value's text (an enum member's ValueAttribute text when it has one), in the chosen case; none
// stays none.
class ToStringAttribute : public ConverterLogEventAttribute {
public:
    enum class Converter {
        NoThing = 0,
        ToLowerCase = 1,
        ToUpperCase = 2,
        ToSnakeCase = 3,
        ToCamelCase = 4,
        ToPascalCase = 5,
        ToKebabCase = 6
    };

    explicit ToStringAttribute(Converter converter = Converter::NoThing) : converter(converter) {}

    engine::Payload Convert(const BrisnelEvent& event, const BrisnelField& field,
                            const engine::Payload& value) const override;

    Converter converter;
};

}  // namespace QTX
