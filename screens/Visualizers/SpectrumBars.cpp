/*
 * Stateless arithmetic for where a bar stands and how tall it gets. Value takes a bar through
 * BandPosition to a point between the frequency limits, converts that to a fractional bin and
 * blends the two bins around it; Damp then eases the shown height towards the result.
 * HighestLogFreq and FrequencyScaleFactor are computed by the caller and come back in through
 * Band.
 */
#include "screens/Visualizers/SpectrumBars.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace NSpectrum {

int32_t SpectrumBars::NearestPowerOfTwo(int32_t value) {
    if (value <= 1) return 1;
    // For 300 the neighbours are 512 and 256, at distances 212 and 44, so 256 wins.
    const auto upper = static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(value)));
    const int32_t lower = upper == value ? value : upper / 2;
    return value - lower < upper - value ? lower : upper;
}

float SpectrumBars::Width(const Layout& layout) {
    // Each bar takes one unit plus the spacing: 32 bars at 0.5 make 48.
    return (layout.barXSpacing + 1) * static_cast<float>(layout.barAmount);
}

SpectrumBars::Placement SpectrumBars::Place(const Layout& layout, int32_t index) {
    const float width = Width(layout);
    const float n = static_cast<float>(layout.barAmount);
    const float i = static_cast<float>(index);
    Placement placement;
    if (layout.barCurveAngle <= 0) {
        placement.position = {(layout.barXSpacing + 1) * i - width / 2, 0, 0};
        return placement;
    }
    const float angle = layout.barCurveAngle;
    const float arc = angle / 360.0f * 2.0f * std::numbers::pi_v<float>;
    // This radius makes the arc as long as the straight row: a width of 32 over 180 degrees gives
    // 32 / pi, about 10.2.
    const float radius = width / arc;
    // Moving back by the radius puts the middle of the arc at the origin; a full circle is centred
    // there instead.
    const engine::Vector3 centre = angle == 360.0f ? engine::Vector3(0.0f) : engine::Vector3(0, 0, -radius);
    const float theta = arc * i / n - arc / 2;
    placement.position = engine::Vector3(radius * std::sin(theta), 0, radius * std::cos(theta)) + centre;
    placement.eulerAngles = {layout.barXRotation, angle * i / n - angle / 2, 0};
    placement.onArc = true;
    return placement;
}

float SpectrumBars::HighestLogFreq(int32_t barAmount) {
    return std::log2(static_cast<float>(barAmount) + 1);
}

float SpectrumBars::FrequencyScaleFactor(int32_t samples, int32_t outputSampleRate) {
    const int32_t nyquist = outputSampleRate / 2;
    // 256 samples at 48000 Hz give 256 / 24000, about 0.011 bins per hertz; a rate of 0 gives 0.
    return nyquist > 0 ? static_cast<float>(samples) / static_cast<float>(nyquist) : 0.0f;
}

float SpectrumBars::BandPosition(const Band& band, int32_t index, int32_t barAmount) {
    if (!band.useLogarithmicFrequency) return static_cast<float>(index) / static_cast<float>(barAmount);
    // With a reverseAmount of 4 and 32 bars, bars 28 to 31 read as bars 4 down to 1.
    int32_t k = index;
    // The last bars mirror the low end.
    if (band.reverseAmount > 0 && band.reverseAmount < barAmount && index >= barAmount - band.reverseAmount)
        k = barAmount - index;
    // For 32 bars, bar 0 gives 0, bar 1 about 0.009 and bar 31 about 0.8, so the low bars lie
    // close together in frequency.
    return (band.highestLogFreq - std::log2(static_cast<float>(barAmount - k + 1))) / band.highestLogFreq;
}

float SpectrumBars::Value(const Band& band, std::span<const float> spectrum, int32_t index,
                          int32_t barAmount) {
    if (spectrum.size() < 2) return 0;
    const float p = std::clamp(BandPosition(band, index, barAmount), 0.0f, 1.0f);
    const float f = band.frequencyScaleFactor *
                    (band.frequencyLimitLow + (band.frequencyLimitHigh - band.frequencyLimitLow) * p);
    // Stopping at size - 2 keeps the read of bin j + 1 inside the spectrum.
    const auto last = static_cast<int32_t>(spectrum.size()) - 2;
    const int32_t j = std::clamp(static_cast<int32_t>(std::floor(f)), 0, last);
    const float t = std::clamp(f - static_cast<float>(j), 0.0f, 1.0f);
    const float s = t * t * (3 - 2 * t);
    const float mixed = (1 - s) * spectrum[static_cast<size_t>(j)] + s * spectrum[static_cast<size_t>(j) + 1];
    // The + 1 keeps a bar at bin 0 from being multiplied by zero.
    return std::sqrt(mixed * (band.multiplyByFrequency ? f + 1 : 1.0f)) * band.barYScale;
}

float SpectrumBars::Damp(float previous, float value, float minimum, float attackDamp, float decayDamp) {
    // From 10 towards 20 with an attackDamp of 0.3 the result is 13; a damp of 1 jumps to the
    // target and 0 holds still. The minimum bounds the target, not the result, so a bar starting
    // at 0 climbs to it gradually.
    const float damp = std::clamp(previous < value ? attackDamp : decayDamp, 0.0f, 1.0f);
    return previous + (std::max(minimum, value) - previous) * damp;
}

}  // namespace NSpectrum
