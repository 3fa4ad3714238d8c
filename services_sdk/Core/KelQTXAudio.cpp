/*
 * Tracks the current audio output device and the latency that belongs to it. A detector component
 * reports changes; the device is then read again, its latency worked out, and the result sent to
 * listeners through the shared dispatcher. For Bluetooth headsets the latency comes from a saved
 * preference, then from the closest row of a device table, then from a default. InitModule has to
 * run first, as detection depends on the component it adds.
 */
#include "services_sdk/Core/KelQTXAudio.h"

#include <optional>
#include <vector>

#include "platform/Assets/Resources.h"
#include "platform/Assets/TextAsset.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Storage/Prefs.h"
#include "services_sdk/AudioToolkit/AudioDeviceDetector.h"
#include "services_sdk/AudioToolkit/DeviceLatency.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

namespace {

struct AudioState {
    // Empty until the first update; currentDevice() then answers with NO_DEVICE.
    std::optional<KelQTX::Audio::AudioDeviceInfo> currentDevice;
    engine::Ref<AudioDeviceDetector> detector;
    // Empty means not loaded yet, which differs from a loaded table without rows.
    std::optional<std::vector<DeviceLatency>> deviceLatency;
};

AudioState& audio() {
    static AudioState state;
    return state;
}

std::string LowerTypeName(AudioDeviceType type) {
    return DeviceLatency::ToLower(ToString(type));
}

}  // namespace

const KelQTX::Audio::AudioDeviceInfo KelQTX::Audio::NO_DEVICE{AudioDeviceType::Unknown, "", "NO_DEVICE", 30};

std::string KelQTX::Audio::AudioDeviceInfo::ToString() const {
    // NO_DEVICE has an empty raw type, so it prints as the bare type name.
    if (rawType.empty() || name.empty()) return "AudioDeviceInfo";
    return "type: " + LowerTypeName(type) + " rawType:" + rawType + " name:" + name;
}

void KelQTX::Audio::InitModule() {
    auto& state = audio();
    KelQTX* facade = KelQTX::instance();
    if (!facade) {
        QTXDebug::LogError("[Audio] No KelQTX instance to hold the audio device detector");
        return;
    }
    auto* detector = facade->gameObject()->AddComponent<AudioDeviceDetector>();
    state.detector = detector;
    detector->RegisterEvents();
    // Removing each handler before adding it keeps it registered once, even if the detector
    // already holds it.
    detector->onAudioDeviceChanged -= &Audio::OnAudioDeviceChanged;
    detector->onAudioDeviceChanged += &Audio::OnAudioDeviceChanged;
    detector->onAudioInterrupted -= &Audio::OnAudioInterrupted;
    detector->onAudioInterrupted += &Audio::OnAudioInterrupted;
    // Runs last because detection reads the detector stored above.
    UpdateCurrentDevice();
}

void KelQTX::Audio::UpdateCurrentDevice() {
    // The latency rules read the current device, so it becomes current first.
    audio().currentDevice = DetectAudioInfo();
    // Replaces the placeholder 0 that DetectAudioInfo returns as latency. This call throws while
    // the module is disabled, through the headset check.
    audio().currentDevice->latencyMs = GetAudioDeviceLatency();
}

const KelQTX::Audio::AudioDeviceInfo& KelQTX::Audio::currentDevice() {
    const auto& device = audio().currentDevice;
    return device ? *device : NO_DEVICE;
}

KelQTX::Audio::AudioDeviceInfo KelQTX::Audio::DetectAudioInfo() {
    const auto& detector = audio().detector;
    if (!detector) {
        QTXDebug::LogWarning("KelQTX | [Audio] Module has not been initialized!");
        return NO_DEVICE;
    }
    const auto info = detector->GetInfo();
    return {info.type, info.rawType, info.name, 0};
}

int32_t KelQTX::Audio::GetAudioDeviceLatency() {
    if (!IsConnectingBluetoothHeadset()) return DEFAULT_FOR_SPEAKER;
    // Taken from the current device, so the result describes whatever UpdateCurrentDevice stored
    // last.
    const std::string name = currentDevice().name;
    const std::string key = std::string(PREF_AUDIO_LATENCY) + name;
    // The default -1 marks a missing entry, so a saved 0 is a valid answer and is returned.
    if (const int32_t saved = engine::Prefs::GetInt(key, -1); saved >= 0) return saved;
    const int32_t found = GetLatencyByDevice(name);
    // The default is not saved, so the table is searched again on the next call. A positive match
    // is saved under the device name and answers later calls directly.
    if (found <= 0) return ANDROID_DEFAULT_LATENCY_FOR_HEADSET;
    SaveLatencyValue(name, found);
    return found;
}

int32_t KelQTX::Audio::GetLatencyByDevice(const std::string& deviceName) {
    Initialize();
    const auto tokens = DeviceLatency::Tokenize(deviceName);
    const DeviceLatency* best = nullptr;
    int32_t bestScore = 0;
    for (const auto& row : *audio().deviceLatency) {
        const int32_t score = row.GetSimilarityScore(tokens);
        // Only a higher score replaces the best row. With scores 2, 3, 3 the second row wins, and
        // a score of 0 never counts as a match.
        if (score <= bestScore) continue;
        best = &row;
        bestScore = score;
    }
    return best ? best->latencyAndroid : 0;
}

void KelQTX::Audio::SaveLatencyValue(const std::string& deviceName, int32_t latency) {
    engine::Prefs::SetInt(std::string(PREF_AUDIO_LATENCY) + deviceName, latency);
    engine::Prefs::Save();
}

void KelQTX::Audio::ThrowIfDisabled() {
    const auto config = KelQTX::Config();
    // Without a configuration the module counts as enabled.
    QTXUtils::ThrowIf(config && !config->enableAudioModule,
                      "Audio Module is disabled, Please enable it in the KelQTXConfig");
}

bool KelQTX::Audio::IsConnectingBluetoothHeadset() {
    ThrowIfDisabled();
    // Exact comparison with the iOS port names and the Android type name; other outputs, NO_DEVICE
    // included, get the speaker latency.
    const std::string& rawType = currentDevice().rawType;
    return rawType == "AVAudioSessionPortBluetoothA2DP" || rawType == "TYPE_BLUETOOTH_A2DP" ||
           rawType == "AVAudioSessionPortBluetoothHFP";
}

bool KelQTX::Audio::IsRecordingWithMicrophone() {
    ThrowIfDisabled();
    return false;
}

void KelQTX::Audio::SetOnAudioDeviceChangeCallback(
    const engine::Delegate<const AudioDeviceInfo&>& onAudioDeviceChange) {
    ThrowIfDisabled();
    if (!onAudioDeviceChange) {
        QTXDebug::LogWarning("Cannot add a null callback!");
        return;
    }
    KelQTX::dispatcher().AddListener(KelQTX::Event::QTX_AUDIO_INFO_CHANGE, onAudioDeviceChange);
}

void KelQTX::Audio::SetOnAudioInterruptedCallback(const engine::Delegate<>& beginCallback,
                                                  const engine::Delegate<>& endCallback) {
    ThrowIfDisabled();
    // Either callback may be empty; it is then skipped without a warning and the other is still
    // added.
    if (beginCallback)
        KelQTX::dispatcher().AddListener(KelQTX::Event::QTX_AUDIO_INTERRUPT_BEGIN, beginCallback);
    if (endCallback) KelQTX::dispatcher().AddListener(KelQTX::Event::QTX_AUDIO_INTERRUPT_END, endCallback);
}

void KelQTX::Audio::Initialize() {
    auto& table = audio().deviceLatency;
    if (table) return;
    const auto resource = engine::Resources::Load<engine::TextAsset>(kTableResource);
    // A missing resource is stored as an empty table, so the load is not tried again until Reset.
    table = resource ? DeviceLatency::ParseTable(resource->text()) : std::vector<DeviceLatency>{};
}

void KelQTX::Audio::OnAudioDeviceChanged(std::string /*info*/) {
    // The platform settles the new route before it reports it correctly.
    QTXUtils::DelayCall(1, [] {
        // Updating before the dispatch gives listeners the new device with its latency filled in.
        // The std::any holds a copy, so a later update does not alter what was sent.
        UpdateCurrentDevice();
        KelQTX::dispatcher().Dispatch(KelQTX::Event::QTX_AUDIO_INFO_CHANGE, {std::any(currentDevice())});
    });
}

void KelQTX::Audio::OnAudioInterrupted(std::string state) {
    // Any state other than "began" is dispatched as the end of the interruption.
    KelQTX::dispatcher().Dispatch(state == "began" ? KelQTX::Event::QTX_AUDIO_INTERRUPT_BEGIN
                                                   : KelQTX::Event::QTX_AUDIO_INTERRUPT_END);
}

void KelQTX::Audio::Reset() {
    // Listeners added through the dispatcher are not touched here. The latency table is loaded
    // again on next use.
    audio() = AudioState{};
}

}  // namespace QTX
