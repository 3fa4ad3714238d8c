#include "profile/Sorvane/Utils/PrettyNumber.h"

#include "platform/Util/Format.h"

namespace Sorvane::Utils {

std::string PrettyNumber::Format(int32_t value) {
    if (value < 10000) return engine::Format::ToString(value);
    if (value < 100000) return engine::Format::Number(value, "N0");
    // Single precision, as the amounts have always been shown.
    if (value < 1000000) return engine::Format::Number(static_cast<float>(value) / 1000.0f, "0.#") + "K";
    return engine::Format::Number(static_cast<float>(value) / 1000000.0f, "0.#") + "M";
}

}  // namespace Sorvane::Utils
