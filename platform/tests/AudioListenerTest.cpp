/*
 * Checks the listener's volume and pause, static state that applies on top of every source's own
 * settings. The sources play a clip of constant ones, so a mixed sample directly shows the gain
 * that was applied. The clip rate is chosen so that one fixed frame moves a playhead by exactly
 * one buffer, which lets positions be compared without rounding.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/Audio/AudioListener.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;

namespace {

// One buffer of playhead per frame at the fixed 60 fps clock.
constexpr int32_t kListenerBufferRate = AudioSource::BufferSamples * 60;

class AudioListenerTest : public engine::testing::EngineTest {
protected:
    // The clip is ten seconds long, so it can't run out during a test. It is filled before being
    // moved into the source, since the local pointer is empty afterwards.
    AudioSource* MakeSource() {
        auto* source = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
        auto clip = AudioClip::Create("song", 10 * kListenerBufferRate, 1, kListenerBufferRate);
        clip->SetData(std::vector<float>(10 * kListenerBufferRate, 1.0f), 0);
        source->setClip(std::move(clip));
        return source;
    }
};

TEST_F(AudioListenerTest, VolumeScalesEverySourceAndClamps) {
    auto* loud = MakeSource();
    auto* quiet = MakeSource();
    quiet->setVolume(0.5f);
    const struct {
        float set;
        // Values outside 0 to 1 are clamped, and NaN must become 0. A plain std::clamp would pass
        // NaN through, because its comparisons with NaN are false.
        float expected;
    } cases[] = {{0.5f, 0.5f}, {0, 0}, {1.5f, 1}, {-1, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) {
        AudioListener::setVolume(c.set);
        EXPECT_FLOAT_EQ(AudioListener::volume(), c.expected) << c.set;
        EXPECT_FLOAT_EQ(loud->effectiveVolume(), c.expected) << c.set;
        EXPECT_FLOAT_EQ(quiet->effectiveVolume(), 0.5f * c.expected) << c.set;
    }
    // Mute has to win even with the listener at full volume.
    loud->setMute(true);
    AudioListener::setVolume(1);
    EXPECT_EQ(loud->effectiveVolume(), 0);
}

TEST_F(AudioListenerTest, PauseHoldsEveryPlayheadAndSilencesTheMix) {
    auto* playing = MakeSource();
    auto* delayed = MakeSource();
    playing->Play();
    Step(2);
    delayed->PlayDelayed(1.0f / 60);
    AudioListener::setPause(true);
    Step(3);
    // A listener pause leaves isPlaying true, unlike pausing the source itself. The pending delay
    // is held too, so the second source is still waiting after three frames.
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_EQ(playing->timeSamples(), 2 * AudioSource::BufferSamples);
    EXPECT_EQ(delayed->timeSamples(), 0);
    std::vector<float> out(64, 0.0f);
    AudioSource::MixAll(out, 1, kListenerBufferRate);
    EXPECT_EQ(out, std::vector<float>(64, 0.0f));

    AudioListener::setPause(false);
    // The first source contributes 1 at full volume and the second is still in its delay, so the
    // first sample is exactly 1.
    AudioSource::MixAll(out, 1, kListenerBufferRate);
    EXPECT_EQ(out.front(), 1.0f);
    Step(2);
    EXPECT_EQ(playing->timeSamples(), 4 * AudioSource::BufferSamples);
    // The delay ran out in the first frame after the pause; the playhead moved in the second.
    EXPECT_EQ(delayed->timeSamples(), AudioSource::BufferSamples);
}

TEST_F(AudioListenerTest, EachRuntimeStartsAtFullVolumeUnpaused) {
    AudioListener::setVolume(0.25f);
    AudioListener::setPause(true);
    // Restarts the runtime by hand in the middle of the test. The order leaves a running runtime
    // for the TearDown that the test framework calls afterwards.
    TearDown();
    SetUp();
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_FALSE(AudioListener::pause());
}

}  // namespace
