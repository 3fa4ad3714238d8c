#pragma once

#include <complex>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// The windows a spectrum can be taken through.
enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

// The spectrum of a stretch of sound: N power-of-two bins spread evenly from 0 to the Nyquist frequency (bin
// k is k * rate / (2N)), each the magnitude of a real FFT (kissfft) of the last 2N samples through the
// window, scaled so a full-scale sine reads about 1 at its bin. Keeps the plan and window of the last size
// and window asked for, so a steady caller allocates nothing. Main thread.
class AudioSpectrum {
public:
    // The fewest and most bins the engine takes.
    static constexpr std::size_t MinBins = 64;
    static constexpr std::size_t MaxBins = 8192;

    AudioSpectrum();
    ~AudioSpectrum();
    AudioSpectrum(const AudioSpectrum&) = delete;
    AudioSpectrum& operator=(const AudioSpectrum&) = delete;

    // A power of two in [MinBins, MaxBins].
    static bool IsValidSize(std::size_t bins);

    // signal holds 2 * spectrum.size() samples, oldest first; false (spectrum untouched) for a bad size.
    bool Compute(std::span<const float> signal, std::span<float> spectrum, FFTWindow window);

private:
    struct PlanDeleter {
        void operator()(void* plan) const;
    };

    void Prepare(std::size_t bins, FFTWindow window);

    std::unique_ptr<void, PlanDeleter> _plan;
    std::size_t _bins = 0;
    FFTWindow _window = FFTWindow::Rectangular;
    std::vector<float> _windowValues;
    float _scale = 0;
    std::vector<float> _windowed;
    std::vector<std::complex<float>> _frequencies;
};

}  // namespace engine
