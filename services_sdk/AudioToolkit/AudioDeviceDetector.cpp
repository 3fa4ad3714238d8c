#include "services_sdk/AudioToolkit/AudioDeviceDetector.h"

#include <vector>

#include "platform/Text/Utf16.h"
#include "services_sdk/AudioToolkit/AudioDevicePlugin.h"
#include "services_sdk/AudioToolkit/DeviceLatency.h"

namespace QTX {

namespace {

struct RawTypeGroup {
    AudioDeviceType type;
    std::vector<std::string_view> rawTypes;
};

const std::vector<RawTypeGroup>& RawTypeGroups() {
    static const std::vector<RawTypeGroup> groups = {
        {AudioDeviceType::Bluetooth,
         {"AVAudioSessionPortBluetoothA2DP", "AVAudioSessionPortBluetoothLE",
          "AVAudioSessionPortBluetoothHFP", "TYPE_BLUETOOTH_SCO", "TYPE_BLUETOOTH_A2DP", "TYPE_BLE_HEADSET",
          "TYPE_BLE_SPEAKER", "TYPE_BLE_BROADCAST"}},
        {AudioDeviceType::Internal,
         {"AVAudioSessionPortBuiltInReceiver", "AVAudioSessionPortBuiltInSpeaker",
          "TYPE_BUILTIN_SPEAKER_SAFE", "TYPE_BUILTIN_MIC", "TYPE_BUILTIN_EARPIECE", "TYPE_BUILTIN_SPEAKER"}},
        {AudioDeviceType::Wire,
         {"AVAudioSessionPortHDMI",
          "AVAudioSessionPortHeadphones",
          "AVAudioSessionPortLineOut",
          "AVAudioSessionPortDisplayPort",
          "AVAudioSessionPortCarAudio",
          "AVAudioSessionPortFireWire",
          "AVAudioSessionPortPCI",
          "AVAudioSessionPortThunderbolt",
          "AVAudioSessionPortUSBAudio",
          "AVAudioSessionPortVirtual",
          "TYPE_USB_HEADSET",
          "TYPE_USB_DEVICE",
          "TYPE_USB_ACCESSORY",
          "TYPE_TELEPHONY",
          "TYPE_LINE_ANALOG",
          "TYPE_LINE_DIGITAL",
          "TYPE_HDMI_ARC",
          "TYPE_HDMI_EARC",
          "TYPE_HDMI",
          "TYPE_DOCK",
          "TYPE_AUX_LINE",
          "TYPE_WIRED_HEADSET",
          "TYPE_WIRED_HEADPHONES"}},
        {AudioDeviceType::Wireless, {"AVAudioSessionPortAirPlay", "TYPE_FM", "TYPE_FM_TUNER", "TYPE_IP"}},
    };
    return groups;
}

std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

void AudioDeviceDetector::RegisterEvents() {
    AudioDevicePlugin::registerEvents();
}

AudioDeviceDetector::Info AudioDeviceDetector::GetInfo() const {
    return ParseStringInfo(AudioDevicePlugin::getAudioInfo());
}

AudioDeviceDetector::Info AudioDeviceDetector::ParseStringInfo(std::string_view text) {
    if (text.empty()) return {};
    const auto parts = SplitKeepingEmpty(text, ';');
    if (parts.size() < 2) return {};
    Info info;
    info.rawType = std::string(parts[1]);
    info.type = MapDeviceType(info.rawType);
    if (info.type != AudioDeviceType::Internal)
        info.name = engine::Utf16::ReplaceSurrogatePairs(parts[0], "?");
    return info;
}

AudioDeviceType AudioDeviceDetector::MapDeviceType(std::string_view rawType) {
    const std::string lower = DeviceLatency::ToLower(rawType);
    for (const auto& group : RawTypeGroups()) {
        for (const auto known : group.rawTypes) {
            if (DeviceLatency::ToLower(known) == lower) return group.type;
        }
    }
    return AudioDeviceType::Unknown;
}

void AudioDeviceDetector::OnAudioDeviceAdded(const std::string& info) {
    if (!info.empty()) onAudioDeviceChanged(info);
}

void AudioDeviceDetector::OnAudioDeviceRemoved(const std::string& info) {
    if (!info.empty()) onAudioDeviceChanged(info);
}

void AudioDeviceDetector::OnAudioRouteChanged(const std::string& info) {
    onAudioDeviceChanged(info);
}

void AudioDeviceDetector::OnAudioInterrupted(const std::string& state) {
    onAudioInterrupted(state);
}

}  // namespace QTX
