#pragma once

#include <cstdint>

namespace QTX {

// What has happened so far to one show, as bit flags.
enum class AdCallback : int32_t {
    None = 0,
    ShowCalled = 1,
    ShowReadyStatus = 2,
    Open = 4,
    Reward = 8,
    Click = 16,
    Cancel = 32,
    Close = 64,
    Success = 128,
    Fail = 256,
};

constexpr AdCallback operator|(AdCallback a, AdCallback b) {
    return static_cast<AdCallback>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr AdCallback& operator|=(AdCallback& a, AdCallback b) {
    return a = a | b;
}

// Any of the flags of `flags` is set in `value`.
constexpr bool HasAny(AdCallback value, AdCallback flags) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flags)) != 0;
}

}  // namespace QTX
