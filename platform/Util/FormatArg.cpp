/*
 * Turns a stored argument back into text by visiting its variant and passing the value to Format.
 * Numbers go through Format::Number with the caller's format, a bool goes through
 * Format::ToString, and text is copied out. Integers are held widened to 64 bits beside their
 * width and signedness, so they are first cast back to the type they came from.
 */
#include "platform/Util/FormatArg.h"

#include "platform/Util/Format.h"

namespace engine {
namespace {

// The narrowing matters for hexadecimal: an int8_t of -1 is held as a 64-bit -1, and casting it
// back makes "X" work from the bits FF instead of sixteen F digits.
template <typename Signed, typename Unsigned>
std::string FormatInteger(int64_t signedValue, uint64_t unsignedValue, bool isSigned,
                          std::string_view format) {
    if (isSigned) return Format::Number(static_cast<Signed>(signedValue), format);
    return Format::Number(static_cast<Unsigned>(unsignedValue), format);
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
    return std::visit(
        [format](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, Integer>) {
                switch (value.bits) {
                    case 8:
                        return FormatInteger<int8_t, uint8_t>(value.signedValue, value.unsignedValue,
                                                              value.isSigned, format);
                    case 16:
                        return FormatInteger<int16_t, uint16_t>(value.signedValue, value.unsignedValue,
                                                                value.isSigned, format);
                    case 32:
                        return FormatInteger<int32_t, uint32_t>(value.signedValue, value.unsignedValue,
                                                                value.isSigned, format);
                    default:
                        return FormatInteger<int64_t, uint64_t>(value.signedValue, value.unsignedValue,
                                                                value.isSigned, format);
                }
            } else if constexpr (std::is_same_v<T, bool>) {
                return Format::ToString(value);
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                return Format::Number(value, format);
            } else {
                // Both string alternatives end here; the copy frees the result from the lifetime
                // of referenced text.
                return std::string(value);
            }
        },
        _value);
}

}  // namespace engine
