#include "platform/Audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime/Runtime.h"

namespace engine {
namespace {

struct ListenerState {
    float volume = 1;
    bool pause = false;
};

ListenerState& state() {
    static ListenerState listener;
    return listener;
}

const bool kInstalled = [] {
    Runtime::AddSystem(AudioListener::Reset, AudioListener::Reset);
    return true;
}();

}  // namespace

float AudioListener::volume() {
    return state().volume;
}

void AudioListener::setVolume(float volume) {
    (void)kInstalled;
    // NaN would pass the clamp.
    state().volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::pause() {
    return state().pause;
}

void AudioListener::setPause(bool pause) {
    (void)kInstalled;
    state().pause = pause;
}

void AudioListener::Reset() {
    state() = ListenerState{};
}

}  // namespace engine
