#include "services_sdk/AudioToolkit/AudioDevicePlugin.h"

#include "platform/Core/SceneManager.h"
#include "services_sdk/AudioToolkit/AudioDeviceDetector.h"

namespace QTX {

namespace {

struct PluginState {
    bool registered = false;
    std::string report;
};

PluginState& plugin() {
    static PluginState state;
    return state;
}

}  // namespace

void AudioDevicePlugin::registerEvents() {
    plugin().registered = true;
}

std::string AudioDevicePlugin::getAudioInfo() {
    return plugin().report;
}

bool AudioDevicePlugin::eventsRegistered() {
    return plugin().registered;
}

void AudioDevicePlugin::SetAudioInfo(std::string report) {
    plugin().report = std::move(report);
}

bool AudioDevicePlugin::SendMessage(std::string_view method, const std::string& argument) {
    if (!plugin().registered) return false;
    auto* detector = engine::FindObjectOfType<AudioDeviceDetector>();
    if (!detector) return false;
    using Handler = void (AudioDeviceDetector::*)(const std::string&);
    const std::pair<std::string_view, Handler> handlers[] = {
        {"OnAudioDeviceAdded", &AudioDeviceDetector::OnAudioDeviceAdded},
        {"OnAudioDeviceRemoved", &AudioDeviceDetector::OnAudioDeviceRemoved},
        {"OnAudioRouteChanged", &AudioDeviceDetector::OnAudioRouteChanged},
        {"OnAudioInterrupted", &AudioDeviceDetector::OnAudioInterrupted},
    };
    for (const auto& [name, handler] : handlers) {
        if (name != method) continue;
        (detector->*handler)(argument);
        return true;
    }
    return false;
}

void AudioDevicePlugin::Reset() {
    plugin() = PluginState{};
}

}  // namespace QTX
