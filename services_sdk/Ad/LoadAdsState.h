/*
 * Defines three loading states and their names as text. The returned views point at string
 * literals, so they stay valid after the call.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace QTX {

enum class LoadAdsState : int32_t { None = 0, Requesting = 1, Ready = 2 };

constexpr std::string_view ToString(LoadAdsState state) {
    switch (state) {
        case LoadAdsState::None:
            return "None";
        case LoadAdsState::Requesting:
            return "Requesting";
        case LoadAdsState::Ready:
            return "Ready";
    }
    return "Unknown";
}

}  // namespace QTX
