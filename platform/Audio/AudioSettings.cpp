/*
 * Asks the current device on each call; a rate of zero or below also gives the default.
 */
#include "platform/Audio/AudioSettings.h"

#include "platform/Audio/AudioOutput.h"

namespace engine {

int32_t AudioSettings::outputSampleRate() {
    const AudioOutputDevice* device = AudioOutput::device();
    return device && device->frequency() > 0 ? device->frequency() : DefaultSampleRate;
}

}  // namespace engine
