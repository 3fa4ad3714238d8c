/*
 * Names the kinds of view change and gives each one its text, usable in constant expressions.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Keltonar::Vantrel {

enum class KViewChangeType : int32_t { ShowOnly = 0, HideOnly = 1, Forward = 2, Backward = 3, Stack = 4 };

constexpr std::string_view ToString(KViewChangeType type) {
    switch (type) {
        case KViewChangeType::ShowOnly:
            return "ShowOnly";
        case KViewChangeType::HideOnly:
            return "HideOnly";
        case KViewChangeType::Forward:
            return "Forward";
        case KViewChangeType::Backward:
            return "Backward";
        case KViewChangeType::Stack:
            return "Stack";
    }
    // Reached only by a value outside the enumerators, such as 7 cast to the type.
    return "";
}

}  // namespace Keltonar::Vantrel
