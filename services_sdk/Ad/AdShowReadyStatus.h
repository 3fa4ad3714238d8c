/*
 * Defines a status code with values 0 to 5 and turns each into its own name as text, at compile
 * time too if needed.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace QTX {

enum class AdShowReadyStatus : int32_t {
    None = 0,
    Wifi3GDisabled = 1,
    NoInternet = 2,
    WaitForAd = 3,
    TimeOut = 4,
    Ready = 5
};

// A value outside the enumerators, such as one cast from 9, falls past the switch to "Unknown".
constexpr std::string_view ToString(AdShowReadyStatus status) {
    switch (status) {
        case AdShowReadyStatus::None:
            return "None";
        case AdShowReadyStatus::Wifi3GDisabled:
            return "Wifi3GDisabled";
        case AdShowReadyStatus::NoInternet:
            return "NoInternet";
        case AdShowReadyStatus::WaitForAd:
            return "WaitForAd";
        case AdShowReadyStatus::TimeOut:
            return "TimeOut";
        case AdShowReadyStatus::Ready:
            return "Ready";
    }
    return "Unknown";
}

}  // namespace QTX
