/*
 * Turns a stretch of samples into one magnitude per bin: the samples are multiplied by a window,
 * passed through a real FFT and scaled by the window's sum. Prepare must run before the transform,
 * as it sizes the buffers and builds the plan; it redoes only what a new size or window makes
 * stale.
 */
#include "platform/Audio/AudioSpectrum.h"

#include <kiss_fftr.h>

#include <bit>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float WindowValue(FFTWindow window, std::size_t i, std::size_t size) {
    // Dividing by size - 1 makes the window symmetric, its last value matching its first. Sizes
    // start at 128, so n is never 0.
    const double n = static_cast<double>(size - 1);
    const double x = static_cast<double>(i);
    const double tau = 2.0 * std::numbers::pi;
    switch (window) {
        case FFTWindow::Rectangular:
            return 1.0f;
        case FFTWindow::Triangle:
            return static_cast<float>(1.0 - std::abs((x - n / 2) / (n / 2)));
        case FFTWindow::Hamming:
            return static_cast<float>(0.54 - 0.46 * std::cos(tau * x / n));
        case FFTWindow::Hanning:
            return static_cast<float>(0.5 - 0.5 * std::cos(tau * x / n));
        case FFTWindow::Blackman:
            return static_cast<float>(0.42 - 0.5 * std::cos(tau * x / n) + 0.08 * std::cos(2 * tau * x / n));
        case FFTWindow::BlackmanHarris:
            return static_cast<float>(0.35875 - 0.48829 * std::cos(tau * x / n) +
                                      0.14128 * std::cos(2 * tau * x / n) -
                                      0.01168 * std::cos(3 * tau * x / n));
    }
    return 1.0f;
}

}  // namespace

void AudioSpectrum::PlanDeleter::operator()(void* plan) const {
    kiss_fftr_free(plan);
}

AudioSpectrum::AudioSpectrum() = default;
AudioSpectrum::~AudioSpectrum() = default;

bool AudioSpectrum::IsValidSize(std::size_t bins) {
    return bins >= MinBins && bins <= MaxBins && std::has_single_bit(bins);
}

void AudioSpectrum::Prepare(std::size_t bins, FFTWindow window) {
    if (bins == _bins && window == _window && _plan) return;
    const std::size_t size = 2 * bins;
    if (bins != _bins || !_plan) {
        // The 0 asks for a forward transform; the null arguments make kissfft allocate the plan
        // itself, which PlanDeleter frees.
        _plan.reset(kiss_fftr_alloc(static_cast<int>(size), 0, nullptr, nullptr));
        _windowed.resize(size);
        // A real FFT of 2N samples gives N + 1 values, from 0 to Nyquist; Compute leaves out the
        // last.
        _frequencies.resize(bins + 1);
    }
    _windowValues.resize(size);
    // With 64 bins and the rectangular window the sum is 128, so a full-scale sine's magnitude of
    // 64 is scaled by 1/64 to 1.
    double sum = 0;
    for (std::size_t i = 0; i < size; ++i) {
        _windowValues[i] = WindowValue(window, i, size);
        sum += _windowValues[i];
    }
    // A sine of amplitude 1 gives |X| = sum(window) / 2 at its bin.
    _scale = sum > 0 ? static_cast<float>(2.0 / sum) : 0.0f;
    _bins = bins;
    _window = window;
}

bool AudioSpectrum::Compute(std::span<const float> signal, std::span<float> spectrum, FFTWindow window) {
    if (!IsValidSize(spectrum.size()) || signal.size() != 2 * spectrum.size()) return false;
    Prepare(spectrum.size(), window);
    for (std::size_t i = 0; i < signal.size(); ++i)
        _windowed[i] = signal[i] * _windowValues[i];
    // The cast below needs both types to be two floats, real part first; this catches a kissfft
    // built with a scalar of another size.
    static_assert(sizeof(kiss_fft_cpx) == sizeof(std::complex<float>));
    kiss_fftr(static_cast<kiss_fftr_cfg>(_plan.get()), _windowed.data(),
              reinterpret_cast<kiss_fft_cpx*>(_frequencies.data()));
    // sqrt of the norm: std::abs goes through hypot, several times slower and not needed at these ranges.
    for (std::size_t k = 0; k < spectrum.size(); ++k)
        spectrum[k] = std::sqrt(std::norm(_frequencies[k])) * _scale;
    return true;
}

}  // namespace engine
