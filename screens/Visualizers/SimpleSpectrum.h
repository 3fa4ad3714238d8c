#pragma once

#include <memory>
#include <vector>

#include "platform/Audio/AudioSource.h"
#include "platform/Audio/AudioSpectrum.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Ref.h"
#include "platform/Math/AnimationCurve.h"
#include "platform/Rendering/Material.h"

namespace Screens {

// The audio-spectrum visualiser: bars built from a template by RebuildSpectrum, then every frame sampled
// from an audio source or the heard mix, damped, scaled and, where colouring works, their materials' value
// property set from their height.
class SimpleSpectrum : public engine::Behaviour {
public:
    enum class SourceType { AudioSource = 0, AudioListener = 1 };

    bool isEnabled = true;
    SourceType sourceType = SourceType::AudioSource;
    engine::Ref<engine::AudioSource> audioSource;
    int32_t sampleChannel = 0;
    int32_t numSamples = 256;
    engine::FFTWindow windowUsed = engine::FFTWindow::BlackmanHarris;
    bool useLogarithmicFrequency = true;
    bool multiplyByFrequency = true;
    float frequencyLimitLow = 0;
    float frequencyLimitHigh = 22050;
    engine::Prefab barPrefab;
    int32_t barAmount = 32;
    float barYScale = 50;
    float barMinYScale = 0.1f;
    float barXScale = 1;
    float barXSpacing = 0;
    float barCurveAngle = 0;
    float barXRotation = 0;
    float attackDamp = 0.3f;
    float decayDamp = 0.15f;
    bool useColorGradient = false;
    engine::Color colorMin{0, 0, 0, 1};
    engine::Color colorMax{1, 1, 1, 1};
    engine::AnimationCurve colorValueCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float colorAttackDamp = 1;
    float colorDecayDamp = 1;

    // The material property the bar height drives.
    static constexpr const char* MaterialValueProperty = "_Val";

    // Destroys the bars and builds them again from the settings.
    virtual void RebuildSpectrum();

    const std::vector<float>& spectrum() const { return _spectrum; }
    const std::vector<engine::Ref<engine::GameObject>>& bars() const { return _bars; }

protected:
    void Start() override;
    void Update() override;

    // What a rebuild leaves for the sampling and the bar driving.
    std::vector<float> _spectrum;
    std::vector<engine::Ref<engine::GameObject>> _bars;
    std::vector<std::shared_ptr<engine::Material>> _barMaterials;
    std::vector<float> _oldYScales;
    std::vector<float> _oldColorValues;
    bool _materialColourCanBeUsed = true;
    float _highestLogFreq = 0;
    float _frequencyScaleFactor = 0;
    const char* _materialValueName = MaterialValueProperty;

    // Destroys the children, sizes every array; the bars are then placed by PlaceBars.
    void ResetBars();
    // Instantiates and places the bars from the template; on an arc the rotation goes on each bar.
    void PlaceBars();
    void FinishRebuild();

private:
    void Sample();
};

}  // namespace Screens
