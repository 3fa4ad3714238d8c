#pragma once

#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Ref.h"
#include "platform/Math/AnimationCurve.h"
#include "platform/Rendering/Gradient.h"
#include "screens/Visualizers/NSpectrumBar.h"
#include "screens/Visualizers/NSpectrumListener.h"

namespace NSpectrum {

// Bars on a line or an arc, built once when it starts and scaled every frame from a listener's spectrum.
class NSpectrumReactive final : public engine::Behaviour {
public:
    bool isEnabled = true;
    engine::Ref<NSpectrumListener> nSpectrumListener;
    bool useLogarithmicFrequency = true;
    bool multiplyByFrequency = true;
    float frequencyLimitLow = 0;
    float frequencyLimitHigh = 22050;
    // A template whose root carries an NSpectrumBar.
    engine::Prefab barTemplate;
    int32_t barAmount = 32;
    float barYScale = 50;
    float barMinYScale = 0.1f;
    float barXScale = 1;
    float barXSpacing = 0;
    float barXRotation = 0;
    float barCurveAngle = 0;
    float attackDamp = 0.3f;
    float decayDamp = 0.13f;
    bool useScaleCurve = false;
    engine::AnimationCurve scaleValueCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Gradient colorGradient;
    std::vector<engine::Ref<NSpectrumBar>> bars;
    std::vector<float> oldYScales;
    float highestLogFreq = 0;
    float frequencyScaleFactor = 0;
    int32_t reverseAmount = 0;

    void BuildBars();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace NSpectrum
