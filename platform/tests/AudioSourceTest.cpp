/*
 * Checks a source's playhead and playing state through play, pause, stop, delay, looping and
 * seeking. Each test sets up a source, moves the fixed 60 fps clock with Step and reads the
 * position back. The playhead is reported in whole buffers of 1024 samples; at the default test
 * rate one frame at pitch 1 is one buffer, so expected positions are simply frame counts times
 * 1024. The clips are left unfilled, because position and state are what these tests look at.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/Audio/AudioSource.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/Loop/Time.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

namespace {

// One buffer of playhead per frame at the fixed 60 fps clock.
constexpr int32_t kSourceBufferRate = AudioSource::BufferSamples * 60;

class AudioSourceTest : public engine::testing::EngineTest {
protected:
    // At the default rate of 61440 Hz each second is 60 buffers, so a three-second clip ends at
    // 180 * 1024.
    AudioSource* MakeSource(float seconds, int32_t frequency = kSourceBufferRate) {
        auto* source = GameObject::Create("Music")->AddComponent<AudioSource>();
        source->setClip(AudioClip::Create("song", static_cast<int32_t>(seconds * frequency), 2, frequency));
        return source;
    }
};

// Reads the source in its own Update, as game code does.
class TimeReader : public engine::Behaviour {
public:
    // Must be set before the first step, because Update reads through it without a check.
    AudioSource* source = nullptr;
    std::vector<int32_t> seen;

protected:
    void Update() override { seen.push_back(source->timeSamples()); }
};

TEST_F(AudioSourceTest, PlayheadMovesByFrameTimeTimesPitchInWholeBuffers) {
    struct Case {
        float pitch;
        float timeScale;
        int frames;
    };
    // The time scale plays no part in the expected value: at scale 0 a source moves as far as at
    // scale 1.
    const Case cases[] = {{1, 1, 1},  {1, 1, 2},  {1, 1, 45},      {0.5f, 1, 45},
                          {2, 1, 45}, {1, 0, 45}, {1.5f, 0.25f, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "pitch " << c.pitch << " scale " << c.timeScale << " frames " << c.frames);
        engine::Time::setTimeScale(c.timeScale);
        auto* source = MakeSource(10, 44100);
        source->setPitch(c.pitch);
        source->Play();
        Step(c.frames);
        const double exact = c.frames * 735.0 * c.pitch;  // 44100 Hz / 60 fps
        // Progress builds up in fractions and is rounded down when read. One frame is 735 samples
        // and reads as 0, two are 1470 and read as 1024, and 45 are 33075 and read as 32 * 1024.
        const auto expected = static_cast<int32_t>(std::floor(exact / 1024)) * 1024;
        EXPECT_EQ(source->timeSamples(), expected);
        // The time in seconds comes from the rounded position as well, so the two readings agree.
        EXPECT_FLOAT_EQ(source->time(), expected / 44100.0f);
        EXPECT_TRUE(source->isPlaying());
        engine::Object::Destroy(source->gameObject());
    }
}

TEST_F(AudioSourceTest, SourcesMoveBeforeBehavioursUpdate) {
    // The reader is created before the source, yet its first Update already sees 1024. The order
    // comes from the frame's phases, not from the order of creation.
    auto* reader = GameObject::Create("Reader")->AddComponent<TimeReader>();
    reader->source = MakeSource(10);
    reader->source->Play();
    Step(3);
    EXPECT_EQ(reader->seen, (std::vector<int32_t>{1024, 2048, 3072}));
}

TEST_F(AudioSourceTest, PauseHoldsThePlayheadAndUnPauseResumes) {
    auto* source = MakeSource(10);
    source->Play();
    Step(5);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Step(5);
    EXPECT_EQ(source->timeSamples(), 5 * 1024);
    source->UnPause();
    Step(2);
    EXPECT_EQ(source->timeSamples(), 7 * 1024);
    source->Pause();
    // Play has two meanings: on a paused source it carries on from buffer 7, and on a playing one
    // it goes back to the start, as the next call shows.
    source->Play();  // resumes a paused source
    Step(1);
    EXPECT_EQ(source->timeSamples(), 8 * 1024);
    source->Play();  // restarts a playing one
    Step(1);
    EXPECT_EQ(source->timeSamples(), 1024);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(AudioSourceTest, StopsAtTheEndUnlessLooping) {
    auto* once = MakeSource(0.5f);
    auto* looping = MakeSource(0.5f);
    looping->setLoop(true);
    once->Play();
    looping->Play();
    // Half a second is 30 buffers, so both sources are one buffer short of the end here. Three
    // more frames make 32: one source stops and rewinds to 0, while the other wraps round to
    // buffer 2.
    Step(29);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_EQ(once->timeSamples(), 29 * 1024);
    Step(3);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_EQ(looping->timeSamples(), 2 * 1024);
}

TEST_F(AudioSourceTest, SetTimeClampsToTheClip) {
    auto* source = MakeSource(3);
    // The end of the clip is itself a valid position: 3 s and 99 s both land on 180 * 1024, while
    // 2.5 s gives 150 * 1024.
    const struct {
        float set;
        int32_t expected;
    } cases[] = {{-1, 0}, {2.5f, 150 * 1024}, {3, 180 * 1024}, {99, 180 * 1024}};
    for (const auto& c : cases) {
        source->setTime(c.set);
        EXPECT_EQ(source->timeSamples(), c.expected) << c.set;
    }
    source->setTimeSamples(-5);
    EXPECT_EQ(source->timeSamples(), 0);
    source->setTimeSamples(1 << 30);
    EXPECT_EQ(source->timeSamples(), 180 * 1024);

    // One second is buffer 60, so a single frame after Play reads 61. Play on a stopped source
    // keeps a position set beforehand.
    source->setTime(1);
    source->Play();  // starts where it was set
    Step(1);
    EXPECT_EQ(source->timeSamples(), 61 * 1024);
}

TEST_F(AudioSourceTest, NonFiniteTimeOrPitchLeavesAReadablePlayhead) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    auto* source = MakeSource(3);
    // Moves off the start first, so that the 0 read below has to come from the NaN.
    source->setTime(2);
    source->setTime(kNaN);  // reads as the start
    EXPECT_EQ(source->timeSamples(), 0);
    source->Play();
    Step(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 1024);

    for (const float pitch : {std::numeric_limits<float>::infinity(), kNaN}) {
        SCOPED_TRACE(pitch);
        // Looping is on, yet a pitch that isn't finite must stop the source at 0, as there is no
        // meaningful position to wrap to.
        source->setLoop(true);
        source->setPitch(pitch);
        source->Play();
        Step(1);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(source->timeSamples(), 0);
    }
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDisabling) {
    AudioSource* source = nullptr;
    {
        // The clip is set while the batch is still open. Once the batch has closed the source is
        // playing, without any call to Play.
        engine::CreationBatch batch;
        source = GameObject::Create("Music")->AddComponent<AudioSource>();
        source->setClip(AudioClip::Create("song", kSourceBufferRate * 10, 1, kSourceBufferRate));
    }
    EXPECT_TRUE(source->isPlaying());
    Step(2);
    // Deactivating the object stops the source and rewinds it, rather than pausing it.
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
    {
        engine::testing::LogCapture log;
        // Play on an inactive object does nothing but log a warning that names the object.
        source->Play();
        EXPECT_FALSE(source->isPlaying());
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"Music\""));
    }

    auto* silent = GameObject::Create("Effect")->AddComponent<AudioSource>();
    silent->Play();  // no clip
    EXPECT_FALSE(silent->isPlaying());
}

TEST_F(AudioSourceTest, DelayedPlayWaitsInUnscaledTimeThenMoves) {
    // One buffer per frame at pitch 1; a delay of 0.04 s is 2.4 frames, whatever the time scale.
    const struct {
        float delay;
        float pitch;
        int frames;
        int32_t expected;
    } cases[] = {{0, 1, 3, 3 * 1024},
                 {0.04f, 1, 3, 0},
                 {0.04f, 1, 4, 1024},
                 {0.04f, 2, 5, 5 * 1024},
                 {-1, 1, 2, 2 * 1024}};
    engine::Time::setTimeScale(0.5f);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "delay " << c.delay << " pitch " << c.pitch << " frames " << c.frames);
        auto* source = MakeSource(10);
        source->setPitch(c.pitch);
        source->PlayDelayed(c.delay);
        // The source counts as playing from the call on, even while it is still waiting.
        EXPECT_TRUE(source->isPlaying());
        Step(c.frames);
        EXPECT_EQ(source->timeSamples(), c.expected);
        engine::Object::Destroy(source->gameObject());
    }
}

TEST_F(AudioSourceTest, StopOrPlayCancelsAPendingDelay) {
    auto* source = MakeSource(10);
    source->PlayDelayed(10);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    source->PlayDelayed(10);
    // The ten-second wait would last 600 frames, so two buffers after two frames show that it was
    // dropped.
    source->Play();  // restarts at once
    Step(2);
    EXPECT_EQ(source->timeSamples(), 2 * 1024);
}

}  // namespace
