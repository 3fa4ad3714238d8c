/*
 * Builds a row of bars from a template and drives their heights from a listener's spectrum.
 * BuildBars places and colours the bars and caches the two frequency factors, and Update turns the
 * spectrum into a damped height per bar. Changes to spacing, curve angle, bar count or gradient
 * show only after BuildBars runs again, while the frequency limits and damping are read every
 * frame.
 */
#include "screens/Visualizers/NSpectrumReactive.h"

#include "platform/Audio/AudioSettings.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "screens/Visualizers/SpectrumBars.h"

namespace NSpectrum {

void NSpectrumReactive::Start() {
    BuildBars();
}

// Both checks come before the old bars are destroyed, so a failed build leaves them in place but
// stops their updates.
void NSpectrumReactive::BuildBars() {
    if (!nSpectrumListener) {
        isEnabled = false;
        engine::Debug::LogError("NSpectrumListener is not assigned");
        return;
    }
    if (!barTemplate) {
        isEnabled = false;
        engine::Debug::LogError("NSpectrumReactive: the bar template is not assigned");
        return;
    }
    for (const auto& bar : bars)
        if (bar) engine::Object::Destroy(bar->gameObject());
    bars.assign(static_cast<size_t>(barAmount), {});
    // Sized together with bars, because Update uses one index for both.
    oldYScales.assign(static_cast<size_t>(barAmount), 0.0f);
    const SpectrumBars::Layout layout{barAmount, barXSpacing, barXRotation, barCurveAngle};
    for (int32_t i = 0; i < barAmount; ++i) {
        auto* object = engine::Instantiate(barTemplate, transform());
        auto* bar = object ? object->GetComponent<NSpectrumBar>() : nullptr;
        // An instance without an NSpectrumBar leaves its slot null; Update skips it, and the other
        // bars keep their index and place.
        if (!bar) continue;
        bar->SetScale({barXScale, barMinYScale, 1});
        const auto placement = SpectrumBars::Place(layout, i);
        bar->SetPosition(placement.position);
        if (placement.onArc) bar->SetRotation(engine::Quaternion(glm::radians(placement.eulerAngles)));
        // The gradient is not read at its very end: with 32 bars the last one takes it at 31 / 32
        // = 0.97.
        bar->SetColor(colorGradient.Evaluate(static_cast<float>(i) / static_cast<float>(barAmount)));
        bars[static_cast<size_t>(i)] = bar;
    }
    highestLogFreq = SpectrumBars::HighestLogFreq(barAmount);
    frequencyScaleFactor = SpectrumBars::FrequencyScaleFactor(nSpectrumListener->SampleAmount(),
                                                              engine::AudioSettings::outputSampleRate());
}

void NSpectrumReactive::Update() {
    if (!isEnabled) return;
    if (!nSpectrumListener) {
        engine::Debug::LogError("NSpectrumListener is not assigned");
        return;
    }
    // The values follow the field order of Band, where neighbours share types, so a swapped pair
    // would still compile.
    const SpectrumBars::Band band{useLogarithmicFrequency, multiplyByFrequency, frequencyLimitLow,
                                  frequencyLimitHigh,      reverseAmount,       barYScale,
                                  highestLogFreq,          frequencyScaleFactor};
    const auto& spectrum = nSpectrumListener->Spectrum();
    const auto count = static_cast<int32_t>(bars.size());
    for (int32_t i = 0; i < count; ++i) {
        const auto& bar = bars[static_cast<size_t>(i)];
        if (!bar) continue;
        float& previous = oldYScales[static_cast<size_t>(i)];
        float height = SpectrumBars::Damp(previous, SpectrumBars::Value(band, spectrum, i, count),
                                          barMinYScale, attackDamp, decayDamp);
        // With the default linear curve, bar 0 is multiplied by 0 and bar 16 of 32 by 0.5.
        if (useScaleCurve)
            height *= scaleValueCurve.Evaluate(static_cast<float>(i) / static_cast<float>(count));
        bar->SetScale({barXScale, height, 1});
        previous = height;
    }
}

}  // namespace NSpectrum
