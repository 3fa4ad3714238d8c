/*
 * Checks what reaches an output device when frames are stepped: how long each submitted span is
 * and which clip samples it holds after pitch, delay, looping and volume are applied. A capturing
 * device stores each span in the fixture, and the clip's left channel encodes its own frame index,
 * so a captured value tells which clip frame was read. The output is shared static state that must
 * be opened before stepping and closed at the end of a test. The last test sends the mix through
 * SDL's dummy driver, which reads on another thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "platform/Audio/AudioMixer.h"
#include "platform/Audio/AudioOutput.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Audio/SdlAudioOutput.h"
#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"

using engine::AudioClip;
using engine::AudioOutput;
using engine::AudioSource;

namespace {

// Keeps everything submitted, one vector per frame.
class CaptureDevice : public engine::AudioOutputDevice {
public:
    // Stores a reference to the caller's vector, so the captured spans can be read after the
    // device has been handed over. That vector must outlive the device.
    CaptureDevice(int32_t frequency, int32_t channels, std::vector<std::vector<float>>& frames)
        : _frequency(frequency), _channels(channels), _frames(frames) {}
    int32_t frequency() const override { return _frequency; }
    int32_t channels() const override { return _channels; }
    // The span is just a view, so its samples are copied to remain readable after the call.
    void Submit(std::span<const float> interleaved) override {
        _frames.emplace_back(interleaved.begin(), interleaved.end());
    }

private:
    int32_t _frequency;
    int32_t _channels;
    std::vector<std::vector<float>>& _frames;
};

// A stereo clip whose left channel counts frames (frame i holds i / 1000) and whose right is constant.
AudioSource* MakeSource(int32_t frames, int32_t frequency) {
    auto clip = AudioClip::Create("ramp", frames, 2, frequency);
    std::vector<float> data;
    // Appends one left and right pair per frame; frame 50 becomes 0.05 and 0.5.
    for (int32_t i = 0; i < frames; ++i)
        data.insert(data.end(), {static_cast<float>(i) / 1000, 0.5f});
    clip->SetData(data, 0);
    auto* source = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
    source->setClip(clip);
    return source;
}

class AudioOutputTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        // Closed first, while the runtime is still up and the vector that the device writes to
        // still exists.
        AudioOutput::Close();
        EngineTest::TearDown();
    }
    void OpenCapture(int32_t frequency, int32_t channels) {
        AudioOutput::Open(std::make_unique<CaptureDevice>(frequency, channels, submitted));
    }
    std::vector<std::vector<float>> submitted;
};

TEST_F(AudioOutputTest, EachFrameSubmitsItsSpanMixedAtTheEffectiveVolume) {
    OpenCapture(6000, 2);  // 100 sample frames per 60 fps frame
    auto mixer = std::make_shared<engine::AudioMixer>("Main");
    // This level is a gain of 0.5. Together with the source volume of 0.5 it gives the 0.25 used
    // below.
    mixer->ExposeParameter("BGM", -6.0206f);
    auto* source = MakeSource(600, 6000);
    source->setOutputAudioMixerGroup(engine::AudioMixer::CreateGroup(mixer, "Music", "BGM"));
    source->setVolume(0.5f);
    source->Play();
    Step(2);
    ASSERT_EQ(submitted.size(), 2u);
    for (size_t frame = 0; frame < submitted.size(); ++frame) {
        ASSERT_EQ(submitted[frame].size(), 200u);
        for (size_t i = 0; i < 100; i += 33) {
            // The second span goes on where the first ended: at frame 1 and i = 33 the clip frame
            // is 133 and the result 0.25 * 0.133. The mix therefore follows the exact position,
            // not the playhead rounded to whole buffers that timeSamples reports.
            EXPECT_NEAR(submitted[frame][2 * i], 0.25f * static_cast<float>(frame * 100 + i) / 1000, 1e-5f);
            EXPECT_NEAR(submitted[frame][2 * i + 1], 0.125f, 1e-5f);
        }
    }
    mixer->SetFloat("BGM", -80);
    Step(1);
    // Silence is still submitted as a full span of zeros, so the device goes on receiving data.
    EXPECT_EQ(submitted.back(), std::vector<float>(200, 0.0f));
}

TEST_F(AudioOutputTest, PitchDelayLoopAndTheClipsEnd) {
    OpenCapture(6000, 1);
    // The output runs at 6000 Hz, 100 samples per frame. A delay of 0.005 s is 30 samples, so
    // output 50 reads clip frame 20. A 60-frame clip has ended by output 99, or when looping has
    // wrapped to 99 - 60 = 39.
    const struct {
        const char* name;
        float pitch;
        float delay;
        bool loop;
        int32_t clipFrames;
        // Expected left-channel frame index read at output frames 0, 50 and 99 of the first step; -1 silence.
        int32_t at0, at50, at99;
    } cases[] = {{"plain", 1, 0, false, 600, 0, 50, 99},
                 {"double pitch", 2, 0, false, 600, 0, 100, 198},
                 {"delayed", 1, 0.005f, false, 600, -1, 20, 69},
                 {"clip ends", 1, 0, false, 60, 0, 50, -1},
                 {"loops", 1, 0, true, 60, 0, 50, 39}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        submitted.clear();
        auto* source = MakeSource(c.clipFrames, 6000);
        source->setPitch(c.pitch);
        source->setLoop(c.loop);
        source->PlayDelayed(c.delay);
        Step(1);
        ASSERT_EQ(submitted.size(), 1u);
        // One output channel receives the average of left and right: clip frame 50 gives (0.05 +
        // 0.5) / 2 = 0.275.
        const auto expected = [](int32_t index) { return index < 0 ? 0.0f : (index / 1000.0f + 0.5f) / 2; };
        EXPECT_NEAR(submitted[0][0], expected(c.at0), 1e-5f);
        EXPECT_NEAR(submitted[0][50], expected(c.at50), 1e-5f);
        EXPECT_NEAR(submitted[0][99], expected(c.at99), 1e-5f);
        // Destruction takes effect at the end of a frame, so one more step removes the source
        // before the next case. The span that this step submits is dropped by the clear at the top
        // of the loop.
        engine::Object::Destroy(source->gameObject());
        Step(1);
    }
}

TEST_F(AudioOutputTest, AnEndlessDelayOrInfinitePitchMixesSilence) {
    OpenCapture(6000, 1);
    auto* delayed = MakeSource(600, 6000);
    delayed->PlayDelayed(std::numeric_limits<float>::infinity());
    auto* racing = MakeSource(600, 6000);
    racing->setLoop(true);
    racing->setPitch(std::numeric_limits<float>::infinity());
    racing->Play();
    Step(1);
    ASSERT_EQ(submitted.size(), 1u);
    // The comparison is exact, and NaN equals nothing, so any infinity or NaN leaking into the mix
    // would fail here.
    EXPECT_EQ(submitted[0], std::vector<float>(100, 0.0f));
    // An endless delay still counts as playing, since the source is waiting to start.
    EXPECT_TRUE(delayed->isPlaying());
}

TEST_F(AudioOutputTest, ALongStallSubmitsAtMostOneSecond) {
    OpenCapture(6000, 2);
    // An endless stall counts as a long one and leaves the clock usable.
    for (const float delta : {5.0f, 0.5f, std::numeric_limits<float>::infinity(), 0.5f})
        AudioOutput::Render(delta);
    std::vector<size_t> sizes;
    for (const auto& span : submitted)
        sizes.push_back(span.size());
    // Five seconds and infinity are both cut to one second, 6000 frames of two samples. The
    // half-second calls after them give 6000 samples again, so neither stall leaves anything to
    // catch up on.
    EXPECT_EQ(sizes, (std::vector<size_t>{12000, 6000, 12000, 6000}));
}

// SDL's dummy driver pulls from its own audio thread, as a real device would.
class AudioOutputThreadsTest : public engine::testing::EngineTest {};

TEST_F(AudioOutputThreadsTest, TheSdlDeviceTakesTheMixedSamples) {
    auto output = engine::SdlAudioOutput::Open("dummy");
    ASSERT_NE(output, nullptr);
    // Taken before the unique_ptr is moved into the output. It is usable until the output is
    // closed, so it is last read just before that.
    auto* device = output.get();
    AudioOutput::Open(std::move(output));
    auto* source = MakeSource(4800, 48000);
    // The clip lasts 0.1 s, so it must loop to keep sounding through the wait.
    source->setLoop(true);
    source->Play();
    // Bounded wait for the device thread; it measures nothing.
    for (int attempt = 0; attempt < 500 && device->pulledFrames() == 0; ++attempt) {
        // Stepping submits samples and the sleep gives the device thread time to take them. The
        // loop ends at the first pull, or after 500 tries.
        Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GT(device->pulledFrames(), 0);
    // This fixture has no TearDown that closes the output, so the test does it. The check above is
    // non-fatal, so this line is reached even if it fails.
    AudioOutput::Close();
}

}  // namespace
