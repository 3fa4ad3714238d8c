/*
 * Builds bars from a prefab and drives them each frame from a sampled spectrum. A rebuild has a
 * fixed order: ResetBars clears and sizes the arrays, PlaceBars fills the bar slots, the materials
 * are collected, and FinishRebuild caches the frequency factors and switches updating on. The
 * arrays share one index per bar, with null slots where a bar or material is lacking.
 */
#include "screens/Visualizers/SimpleSpectrum.h"

#include <algorithm>

#include "platform/Audio/AudioListener.h"
#include "platform/Audio/AudioSettings.h"
#include "platform/Core/Transform.h"
#include "platform/Rendering/Renderer.h"
#include "screens/Visualizers/SpectrumBars.h"

namespace Screens {

using NSpectrum::SpectrumBars;

void SimpleSpectrum::Start() {
    RebuildSpectrum();
}

void SimpleSpectrum::ResetBars() {
    // Updating stays off until FinishRebuild turns it on, which it does even if it was off before
    // the rebuild.
    isEnabled = false;
    // Every child goes, whether or not it is a bar. Counting down keeps the remaining indices
    // valid even if a child leaves the list at once.
    for (int i = transform()->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(transform()->GetChild(i)->gameObject());
    // Written back to the setting so that the buffer size and the factor computed in FinishRebuild
    // use the same number.
    numSamples = SpectrumBars::NearestPowerOfTwo(numSamples);
    // A negative amount becomes 0 here, since the cast alone would turn it into a huge size.
    const auto count = static_cast<size_t>(std::max(barAmount, 0));
    _spectrum.assign(static_cast<size_t>(numSamples), 0.0f);
    _bars.assign(count, {});
    _barMaterials.assign(count, nullptr);
    _oldYScales.assign(count, 0.0f);
    _oldColorValues.assign(count, 0.0f);
    _materialColourCanBeUsed = true;
}

void SimpleSpectrum::PlaceBars() {
    const SpectrumBars::Layout layout{barAmount, barXSpacing, barXRotation, barCurveAngle};
    for (int32_t i = 0; i < barAmount; ++i) {
        auto* bar = engine::Instantiate(barPrefab, transform());
        if (!bar) continue;
        auto* barTransform = bar->transform();
        barTransform->setLocalScale({barXScale, barMinYScale, 1});
        const auto placement = SpectrumBars::Place(layout, i);
        barTransform->setLocalPosition(placement.position);
        if (placement.onArc) barTransform->setLocalEulerAngles(placement.eulerAngles);
        _bars[static_cast<size_t>(i)] = bar;
    }
}

void SimpleSpectrum::FinishRebuild() {
    _highestLogFreq = SpectrumBars::HighestLogFreq(barAmount);
    _frequencyScaleFactor =
        SpectrumBars::FrequencyScaleFactor(numSamples, engine::AudioSettings::outputSampleRate());
    isEnabled = true;
}

void SimpleSpectrum::RebuildSpectrum() {
    ResetBars();
    PlaceBars();
    // Only the first child of a bar is searched for a renderer; a bar without children keeps a
    // null material and its colour step is skipped.
    for (size_t i = 0; i < _bars.size(); ++i) {
        const auto& bar = _bars[i];
        if (!bar || bar->transform()->childCount() == 0) continue;
        auto* renderer = bar->transform()->GetChild(0)->gameObject()->GetComponent<engine::Renderer>();
        if (renderer) _barMaterials[i] = renderer->material();
        // One child without a material turns colouring off for the whole row, because Update tests
        // this shared flag.
        if (!_barMaterials[i]) _materialColourCanBeUsed = false;
    }
    FinishRebuild();
}

void SimpleSpectrum::Sample() {
    if (sourceType == SourceType::AudioListener) {
        engine::AudioListener::GetSpectrumData(_spectrum, sampleChannel, windowUsed);
        return;
    }
    if (audioSource) audioSource->GetSpectrumData(_spectrum, sampleChannel, windowUsed);
}

void SimpleSpectrum::Update() {
    if (!isEnabled || _spectrum.empty()) return;
    Sample();
    // The 0 is reverseAmount, which switches off the mirroring of the last bars.
    const SpectrumBars::Band band{
        useLogarithmicFrequency, multiplyByFrequency,  frequencyLimitLow, frequencyLimitHigh, 0, barYScale,
        _highestLogFreq,         _frequencyScaleFactor};
    const auto count = static_cast<int32_t>(_bars.size());
    for (int32_t i = 0; i < count; ++i) {
        const auto index = static_cast<size_t>(i);
        const auto& bar = _bars[index];
        if (!bar) continue;
        const float value = SpectrumBars::Value(band, _spectrum, i, count);
        const float height =
            SpectrumBars::Damp(_oldYScales[index], value, barMinYScale, attackDamp, decayDamp);
        bar->transform()->setLocalScale({barXScale, height, 1});
        // The damped height, not the raw value, is kept, since the next frame eases on from what
        // is shown.
        _oldYScales[index] = height;
        if (!useColorGradient || !_materialColourCanBeUsed || !_barMaterials[index]) continue;
        // A height of 25 with a barYScale of 50 gives 0.5; taller bars stop at 1, and a scale of 0
        // or less gives 0 instead of a division by it.
        const float target = barYScale > 0 ? std::clamp(height / barYScale, 0.0f, 1.0f) : 0.0f;
        const float colorValue =
            SpectrumBars::Damp(_oldColorValues[index], target, 0.0f, colorAttackDamp, colorDecayDamp);
        _barMaterials[index]->SetFloat(_materialValueName, colorValue);
        _oldColorValues[index] = colorValue;
    }
}

}  // namespace Screens
