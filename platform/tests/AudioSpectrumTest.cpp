/*
 * Plays a known sine through the engine and checks the spectrum that comes back from the source
 * and from the listener. Sine builds the clip, PlaySine starts it and steps the engine so there is
 * output to analyse, and Peak turns a spectrum into the index of its loudest bin. The expected
 * index follows from the bins spreading evenly over 0 Hz to half the output rate.
 */
#include "platform/Audio/AudioSpectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioListener.h"
#include "platform/Audio/AudioSettings.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"

namespace {

using engine::FFTWindow;

constexpr int32_t kSpectrumRate = 48000;

// A looping stereo sine: left at frequency, right silent.
std::shared_ptr<engine::AudioClip> Sine(float frequency) {
    // One second long, so a whole number of hertz ends on a full cycle and loops without a jump
    // that would smear the spectrum.
    auto clip = engine::AudioClip::Create("sine", kSpectrumRate, 2, kSpectrumRate);
    std::vector<float> samples(static_cast<size_t>(kSpectrumRate) * 2, 0.0f);
    // Samples are interleaved, so index i * 2 is the left channel and the odd indices keep their
    // initial zero.
    for (int32_t i = 0; i < kSpectrumRate; ++i)
        samples[static_cast<size_t>(i) * 2] =
            std::sin(2.0f * 3.14159265f * frequency * static_cast<float>(i) / kSpectrumRate);
    clip->SetData(samples, 0);
    return clip;
}

// On a tie the lowest index wins, so an all-zero spectrum gives 0.
size_t Peak(const std::vector<float>& spectrum) {
    return static_cast<size_t>(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin());
}

class AudioSpectrumTest : public engine::testing::EngineTest {
protected:
    engine::AudioSource* PlaySine(float frequency) {
        auto* source = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
        source->setClip(Sine(frequency));
        source->setLoop(true);
        source->Play();
        // The source needs played output before it has a spectrum; ten frames at 60 fps cover
        // about 8000 samples.
        Step(10);
        return source;
    }
};

TEST_F(AudioSpectrumTest, AOneKilohertzSinePeaksAtItsBinForEveryWindowAndSize) {
    // The bin formula below divides by half of kSpectrumRate, so it holds only if the engine
    // really mixes at that rate.
    ASSERT_EQ(engine::AudioSettings::outputSampleRate(), kSpectrumRate);
    auto* source = PlaySine(1000);
    for (const size_t bins : {256u, 1024u}) {
        for (const FFTWindow window :
             {FFTWindow::Rectangular, FFTWindow::Hanning, FFTWindow::BlackmanHarris}) {
            std::vector<float> spectrum(bins);
            source->GetSpectrumData(spectrum, 0, window);
            // With 256 bins this is 10.67 and with 1024 it is 42.67; the tolerance of one bin
            // admits either neighbour.
            const double expected = 1000.0 * static_cast<double>(bins) / (kSpectrumRate / 2.0);
            EXPECT_NEAR(static_cast<double>(Peak(spectrum)), expected, 1.0) << bins << " bins";
            EXPECT_GT(spectrum[Peak(spectrum)], 0.3f);
        }
    }
}

TEST_F(AudioSpectrumTest, TheChannelIsChosenAndTheListenerHearsTheMix) {
    auto* source = PlaySine(3000);
    std::vector<float> right(512);
    source->GetSpectrumData(right, 1, FFTWindow::BlackmanHarris);
    EXPECT_LT(*std::max_element(right.begin(), right.end()), 1e-4f) << "the right channel is silent";

    std::vector<float> mix(512);
    engine::AudioListener::GetSpectrumData(mix, 0, FFTWindow::BlackmanHarris);
    EXPECT_NEAR(static_cast<double>(Peak(mix)), 3000.0 * 512 / (kSpectrumRate / 2.0), 1.0);
    engine::AudioListener::setPause(true);
    // The buffer still holds the tone from the previous call, so zeros here show that pausing
    // writes silence instead of skipping the write.
    engine::AudioListener::GetSpectrumData(mix, 0, FFTWindow::BlackmanHarris);
    EXPECT_EQ(*std::max_element(mix.begin(), mix.end()), 0.0f) << "nothing is heard while paused";
}

TEST_F(AudioSpectrumTest, ASizeTheEngineDoesNotTakeIsRefusedAndLeftAlone) {
    auto* source = PlaySine(1000);
    engine::testing::LogCapture log;
    // The 7 is a marker: a refused call must leave it in place and log the size.
    std::vector<float> odd(300, 7.0f);
    source->GetSpectrumData(odd, 0, FFTWindow::Rectangular);
    EXPECT_EQ(odd.front(), 7.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "300 bins"));
    EXPECT_FALSE(engine::AudioSpectrum::IsValidSize(32));
    EXPECT_TRUE(engine::AudioSpectrum::IsValidSize(8192));
}

TEST_F(AudioSpectrumTest, BeforeAnythingPlayedTheSpectrumIsSilence) {
    auto* source = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    source->setClip(Sine(1000));
    // Starts at 1 so that the zeros must have been written by the call.
    std::vector<float> spectrum(256, 1.0f);
    source->GetSpectrumData(spectrum, 0, FFTWindow::BlackmanHarris);
    EXPECT_EQ(*std::max_element(spectrum.begin(), spectrum.end()), 0.0f);
}

}  // namespace
