#pragma once

#include <cstdint>
#include <string_view>

namespace QTX {

enum class AudioDeviceType : int32_t { Unknown = 0, Internal = 1, Wire = 2, Wireless = 3, Bluetooth = 4 };

constexpr std::string_view ToString(AudioDeviceType type) {
    switch (type) {
        case AudioDeviceType::Unknown:
            return "Unknown";
        case AudioDeviceType::Internal:
            return "Internal";
        case AudioDeviceType::Wire:
            return "Wire";
        case AudioDeviceType::Wireless:
            return "Wireless";
        case AudioDeviceType::Bluetooth:
            return "Bluetooth";
    }
    return "Unknown";
}

}  // namespace QTX
