/*
 * Holds the sampling settings and the buffer they fill, which other components read by reference
 * through Spectrum(). The buffer is empty until Start has run, so a reader must cope with a size
 * of zero.
 */
#pragma once

#include <vector>

#include "platform/Audio/AudioSource.h"
#include "platform/Audio/AudioSpectrum.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"

namespace NSpectrum {

// Samples the spectrum of one audio source, or of the mix that is heard, every frame.
class NSpectrumListener final : public engine::Behaviour {
public:
    enum class SourceType { AudioSource = 0, AudioListener = 1 };

    struct SamplingSettings {
        // Start rounds this to a power of two for the buffer size.
        int32_t sampleAmount = 256;
        int32_t channel = 0;
        engine::FFTWindow window = engine::FFTWindow::BlackmanHarris;
    };

    bool isEnabled = true;
    SourceType sourceType = SourceType::AudioSource;
    // Read only when sourceType is AudioSource; may be null.
    engine::Ref<engine::AudioSource> audioSource;
    SamplingSettings samplingSettings;
    std::vector<float> spectrum;

    int32_t SampleAmount() const { return samplingSettings.sampleAmount; }
    const std::vector<float>& Spectrum() const { return spectrum; }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace NSpectrum
