/*
 * Sizes the sample buffer once at start and refills it in place each frame. While disabled, or
 * without a source, the last spectrum stays.
 */
#include "screens/Visualizers/NSpectrumListener.h"

#include "platform/Audio/AudioListener.h"
#include "screens/Visualizers/SpectrumBars.h"

namespace NSpectrum {

void NSpectrumListener::Start() {
    // A sampleAmount of 300 gives 256 values; later changes to it do not resize the buffer.
    spectrum.assign(static_cast<size_t>(SpectrumBars::NearestPowerOfTwo(samplingSettings.sampleAmount)),
                    0.0f);
}

void NSpectrumListener::Update() {
    if (!isEnabled) return;
    if (sourceType == SourceType::AudioListener) {
        engine::AudioListener::GetSpectrumData(spectrum, samplingSettings.channel, samplingSettings.window);
        return;
    }
    if (audioSource)
        audioSource->GetSpectrumData(spectrum, samplingSettings.channel, samplingSettings.window);
}

}  // namespace NSpectrum
