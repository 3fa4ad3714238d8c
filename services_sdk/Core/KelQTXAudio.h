#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Events/Delegate.h"
#include "services_sdk/AudioToolkit/AudioDeviceType.h"
#include "services_sdk/Core/KelQTX.h"

namespace QTX {

// Which audio output device is in use and how late its sound reaches the ear. Bluetooth headsets are
// looked up in the packaged "device-latency" table once and remembered per device name in the preferences.
class KelQTX::Audio {
public:
    struct AudioDeviceInfo {
        AudioDeviceType type = AudioDeviceType::Unknown;
        // The platform's own name of the output port.
        std::string rawType;
        std::string name;
        int32_t latencyMs = 0;

        std::string ToString() const;
    };

    static const AudioDeviceInfo NO_DEVICE;
    static constexpr std::string_view PREF_AUDIO_LATENCY = "AUDIO_LATENCY_";
    static constexpr int32_t DEFAULT_FOR_SPEAKER = 30;
    static constexpr int32_t ANDROID_DEFAULT_LATENCY_FOR_HEADSET = 400;
    static constexpr int32_t IOS_DEFAULT_LATENCY_FOR_HEADSET = 200;
    static constexpr const char* kTableResource = "device-latency";

    // Puts the detector on the facade's object, asks the native side to report and detects the device.
    static void InitModule();
    // The current device, or NO_DEVICE before detection.
    static const AudioDeviceInfo& currentDevice();
    // The detector's report (latency 0); NO_DEVICE before the module started.
    static AudioDeviceInfo DetectAudioInfo();
    // Milliseconds for the current device: 30 unless it is a Bluetooth headset, else the remembered value,
    // else the table's (remembered when found), else 400.
    static int32_t GetAudioDeviceLatency();
    // The Android latency of the best-matching table row; 0 when nothing matches.
    static int32_t GetLatencyByDevice(const std::string& deviceName);
    static int32_t GetDefaultLatency() { return ANDROID_DEFAULT_LATENCY_FOR_HEADSET; }
    static void SaveLatencyValue(const std::string& deviceName, int32_t latency);
    static bool IsConnectingBluetoothHeadset();
    static bool IsRecordingWithMicrophone();
    static std::string GetCurrentRouteInputs() { return {}; }
    static void SetOnAudioDeviceChangeCallback(
        const engine::Delegate<const AudioDeviceInfo&>& onAudioDeviceChange);
    static void SetOnAudioInterruptedCallback(const engine::Delegate<>& beginCallback,
                                              const engine::Delegate<>& endCallback);
    // Loads the headset table unless it is loaded.
    static void Initialize();

    // Forgets every static state (a fresh process in tests).
    static void Reset();

private:
    static void OnAudioDeviceChanged(std::string info);
    static void OnAudioInterrupted(std::string state);
    static void UpdateCurrentDevice();
    static void ThrowIfDisabled();
};

}  // namespace QTX
