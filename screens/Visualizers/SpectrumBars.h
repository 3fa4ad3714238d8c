#pragma once

#include <cstdint>
#include <span>

#include "platform/Math/Vector.h"

namespace NSpectrum {

// The bar rules the spectrum visualisers share: their layout on a line or an arc, and each bar's height
// from the spectrum.
class SpectrumBars {
public:
    struct Layout {
        int32_t barAmount = 32;
        float barXSpacing = 0;
        float barXRotation = 0;
        // Degrees; above 0 the bars stand on an arc.
        float barCurveAngle = 0;
    };
    struct Placement {
        engine::Vector3 position{0.0f};
        // Degrees, set only on an arc.
        engine::Vector3 eulerAngles{0.0f};
        bool onArc = false;
    };
    struct Band {
        bool useLogarithmicFrequency = true;
        bool multiplyByFrequency = true;
        float frequencyLimitLow = 0;
        float frequencyLimitHigh = 22050;
        int32_t reverseAmount = 0;
        float barYScale = 50;
        float highestLogFreq = 0;
        float frequencyScaleFactor = 0;
    };

    // The power of two nearest to value (the upper one on a tie); at least 1.
    static int32_t NearestPowerOfTwo(int32_t value);
    // Total width W of the bars.
    static float Width(const Layout& layout);
    static Placement Place(const Layout& layout, int32_t index);
    // highestLogFreq = log2(barAmount + 1).
    static float HighestLogFreq(int32_t barAmount);
    // Spectrum bins per hertz: samples / (sample rate / 2, an integer division).
    static float FrequencyScaleFactor(int32_t samples, int32_t outputSampleRate);
    // Where bar index of barAmount reads the band, in [0, 1] before clamping.
    static float BandPosition(const Band& band, int32_t index, int32_t barAmount);
    // The bar's raw height from the spectrum (0 for a spectrum shorter than two bins).
    static float Value(const Band& band, std::span<const float> spectrum, int32_t index, int32_t barAmount);
    // The damped height from the previous one.
    static float Damp(float previous, float value, float minimum, float attackDamp, float decayDamp);
};

}  // namespace NSpectrum
