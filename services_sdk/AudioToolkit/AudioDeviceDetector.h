#pragma once

#include <string>
#include <string_view>

#include "platform/Core/Behaviour.h"
#include "platform/Events/Event.h"
#include "services_sdk/AudioToolkit/AudioDeviceType.h"

namespace QTX {

// The bridge to the native audio-device detector: asks it to report, reads its answer and raises what it
// reports.
class AudioDeviceDetector final : public engine::Behaviour {
public:
    struct Info {
        AudioDeviceType type = AudioDeviceType::Unknown;
        std::string rawType;
        std::string name;
    };

    // Raised with the native side's text.
    engine::Event<std::string> onAudioDeviceChanged;
    engine::Event<std::string> onAudioInterrupted;

    void RegisterEvents();
    Info GetInfo() const;
    std::string GetCurrentRouteInputs() const { return {}; }

    // "name;rawType[;...]": fewer than two parts give an Unknown device without names; characters outside
    // the basic plane become "?"; a built-in route has no name.
    static Info ParseStringInfo(std::string_view text);
    // Case-insensitive; a raw type not known is Unknown.
    static AudioDeviceType MapDeviceType(std::string_view rawType);

    // Called by the native side by name.
    void OnAudioDeviceAdded(const std::string& info);
    void OnAudioDeviceRemoved(const std::string& info);
    void OnAudioRouteChanged(const std::string& info);
    void OnAudioInterrupted(const std::string& state);
};

}  // namespace QTX
