/*
 * Reports a number outside a range whose two ends are included or excluded independently,
 * comparing as double.
 */
#include "services_sdk/Brisnel/MinMaxAttribute.h"

#include "platform/Util/Format.h"
#include "services_sdk/Brisnel/BrisnelException.h"
#include "services_sdk/Brisnel/BrisnelField.h"
#include "services_sdk/Brisnel/NumericValidationHelper.h"

namespace QTX {

void MinMaxAttribute::Validate(const BrisnelEvent& event, const BrisnelField& field,
                               const engine::Payload& value) const {
    if (!NumericValidationHelper::CheckNumber(event, field, value)) return;
    const double x = NumericValidationHelper::ToDouble(value);
    // For 0 to 10 with only the lower end inclusive, 0 passes and 10 fails here. NaN fails both
    // tests, and with min above max no value passes.
    const bool belowMax = x < max || (x == max && inclusiveMax);
    const bool aboveMin = x > min || (x == min && inclusiveMin);
    if (belowMax && aboveMin) return;
    // Interval notation for the message: a square bracket marks an included end, a round one an
    // excluded end.
    const std::string range = engine::Format::String("{0}{1}, {2}{3}", inclusiveMin ? "[" : "(", min, max,
                                                     inclusiveMax ? "]" : ")");
    BrisnelException::ThrowErrorOnField(
        event, field,
        engine::Format::String("Field '{0}' must be in the {1}. Current value: {2}", field.name(), range,
                               NumericValidationHelper::ValueText(value)));
}

}  // namespace QTX
