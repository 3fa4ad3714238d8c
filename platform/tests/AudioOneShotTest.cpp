/*
 * Checks one-shot sounds, which play over a source's clip with playheads and volume scales of
 * their own, and volume tweens that can be awaited. Clips of one constant level make the expected
 * mix a plain sum of products, and a rate of 600 turns frame counts into round sample positions.
 * Time moves forward through Step, so whether a sound or tween has ended depends on the number of
 * frames stepped. A last test, without the engine fixture, covers a texture flag that can be set
 * while the texture is readable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/Rendering/Texture2D.h"
#include "platform/Tween/Tweens.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"

using engine::AudioClip;
using engine::AudioSource;

namespace {

// 600 sample frames a second: 10 per frame at the fixed 60 fps clock.
constexpr int32_t kOneShotRate = 600;

// A mono clip holding `level` in every frame.
std::shared_ptr<AudioClip> Constant(const char* name, float seconds, float level) {
    // The product is cut to whole frames: half a second gives 300 and one second gives 600.
    const auto frames = static_cast<int32_t>(seconds * kOneShotRate);
    auto clip = AudioClip::Create(name, frames, 1, kOneShotRate);
    clip->SetData(std::vector<float>(static_cast<size_t>(frames), level), 0);
    return clip;
}

class AudioOneShotTest : public engine::testing::EngineTest {
protected:
    AudioSource* MakeSource() {
        auto* source = engine::GameObject::Create("Bus")->AddComponent<AudioSource>();
        // Keeps playback under the test's control, so a clip sounds after an explicit Play.
        source->setPlayOnAwake(false);
        return source;
    }
    // The next frame's worth of what the sources mix, first sample.
    static float Mixed() {
        // Ten mono samples at 600 Hz last 1/60 s, one frame of the fixed clock. The clips hold a
        // constant level, so the first sample stands for the whole span.
        std::vector<float> out(10, 0.0f);
        AudioSource::MixAll(out, 1, kOneShotRate);
        return out.front();
    }
};

TEST_F(AudioOneShotTest, OneShotsOverlapAndMixOverTheClipEachOnItsOwnPlayhead) {
    AudioSource* source = MakeSource();
    source->setClip(Constant("music", 10, 0.1f));
    source->setVolume(0.5f);
    source->Play();
    const auto hit = Constant("hit", 0.5f, 0.2f);
    const auto voice = Constant("voice", 1, 0.4f);
    source->PlayOneShot(hit);
    source->PlayOneShot(voice, 0.5f);
    // A null clip is ignored: it adds no entry and doesn't raise the count checked below.
    source->PlayOneShot(nullptr);

    ASSERT_EQ(source->oneShots().size(), 2u);
    EXPECT_EQ(source->oneShots()[0].clip, hit);
    EXPECT_EQ(source->oneShots()[1].clip, voice);
    EXPECT_EQ(source->oneShotCount(), 2);
    // The source's volume scales the clip and the one-shots alike, and the voice has its own
    // factor of 0.5 as well: 0.5 * (0.1 + 0.2 + 0.2) = 0.25.
    EXPECT_NEAR(Mixed(), 0.5f * (0.1f + 0.2f + 0.5f * 0.4f), 1e-6f);
    EXPECT_EQ(source->clip()->name(), "music") << "one-shots leave the clip alone";

    // 31 frames are 310 samples, beyond the 300 of the hit but short of the 600 of the voice.
    Step(31);  // past the half-second hit, within the one-second voice
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_EQ(source->oneShots()[0].clip, voice);
    EXPECT_NEAR(Mixed(), 0.5f * (0.1f + 0.5f * 0.4f), 1e-6f);
    // Now 61 frames have passed, or 610 samples, so the voice is over as well while the ten-second
    // music goes on.
    Step(30);
    EXPECT_TRUE(source->oneShots().empty());
    EXPECT_TRUE(source->isPlaying());
    // The count is of one-shots started, so it stays at two after both have ended and left the
    // list.
    EXPECT_EQ(source->oneShotCount(), 2);
}

TEST_F(AudioOneShotTest, OneShotsSoundWithoutAClipAndEndWithStopOrDisable) {
    AudioSource* source = MakeSource();
    source->PlayOneShot(Constant("click", 1, 0.3f));
    EXPECT_FALSE(source->isPlaying()) << "a one-shot is no clip playing";
    Step(3);
    // Three frames of ten samples each.
    EXPECT_NEAR(source->oneShots().at(0).position, 30, 1e-4);
    EXPECT_NEAR(Mixed(), 0.3f, 1e-6f);

    source->Stop();
    EXPECT_TRUE(source->oneShots().empty());

    source->PlayOneShot(Constant("click", 1, 0.3f));
    // Disabling drops the sounding one-shots just as Stop does. A new request on the disabled
    // source is refused with a warning and isn't kept for later.
    source->setEnabled(false);
    EXPECT_TRUE(source->oneShots().empty());
    engine::testing::LogCapture log;
    source->PlayOneShot(Constant("click", 1, 0.3f));
    EXPECT_TRUE(source->oneShots().empty());
    EXPECT_TRUE(
        log.Contains(engine::LogType::Warning, "Cannot play a one-shot on the disabled audio source"));
}

TEST_F(AudioOneShotTest, ChangingTheClipKeepsTheOneShotsSounding) {
    AudioSource* source = MakeSource();
    source->setClip(Constant("intro", 1, 0.1f));
    source->Play();
    source->PlayOneShot(Constant("click", 1, 0.3f));
    source->setClip(Constant("loop", 1, 0.1f));
    // Swapping the clip stops clip playback, which has to be started again, but leaves the list of
    // one-shots untouched.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShots().size(), 1u);
}

// Ends the awaited tween's task and records when.
engine::Task<void> AwaitTween(std::shared_ptr<engine::Tween> tween, bool& done) {
    // The tween is taken by value, so the coroutine holds its own share until it is moved into the
    // await. The flag is a reference and must outlive the task. The await also resumes when a
    // tween is killed, so a set flag alone doesn't mean the tween reached its end.
    co_await engine::Tweens::AwaitCompletion(std::move(tween));
    done = true;
}

TEST_F(AudioOneShotTest, AVolumeTweenIsAwaitableAndStopsWithWhatItIsLinkedTo) {
    AudioSource* source = MakeSource();
    source->setVolume(0);
    auto tween = engine::Tweens::AudioVolume(source, 0, 1, 1);
    // With linear easing half the time means half the volume, which the check at the midpoint
    // relies on.
    tween->SetEase(engine::Ease::Linear);
    bool done = false;
    const auto task = AwaitTween(tween, done);
    // 31 of 60 frames put the volume near 0.517, within the 0.02 allowed. The next 31 go past the
    // full second, where the volume must stop at exactly 1.
    Step(31);
    EXPECT_NEAR(source->volume(), 0.5f, 0.02f);
    Step(31);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_TRUE(done);

    // Bound to another component: that one going kills it, without touching the volume again.
    auto* owner = engine::GameObject::Create("Player")->AddComponent<AudioSource>();
    auto fade = engine::Tweens::AudioVolume(source, 1, 0, 1);
    fade->SetLink(owner);
    bool faded = false;
    const auto fadeTask = AwaitTween(fade, faded);
    Step(10);
    // Destroys happen at the end of the frame, after the tweens have stepped in it.
    engine::Object::Destroy(owner);
    Step();
    // Read once the owner is gone, so any later change would mean that the tween still runs.
    const float volume = source->volume();
    Step(3);
    EXPECT_TRUE(faded);
    // The awaiting task has finished although the tween never reached its end value; this is what
    // separates killed from complete.
    EXPECT_FALSE(fade->IsComplete());
    EXPECT_FLOAT_EQ(source->volume(), volume);

    // The source going kills the tween it is linked to.
    auto last = engine::Tweens::AudioVolume(source, 1, 0, 1);
    // No SetLink call was made for this tween: it is tied to the source it animates, and
    // destroying the game object takes that source with it.
    engine::Object::Destroy(source->gameObject());
    Step(3);
    EXPECT_FALSE(last->IsActive());
    EXPECT_FALSE(last->IsComplete());
}

TEST(Texture2DFlagsTest, OnlyAReadableTextureTakesTheMipmapLimitFlag) {
    engine::Texture2D texture(64, 64, "cover");
    EXPECT_TRUE(texture.isReadable());
    EXPECT_FALSE(texture.ignoreMipmapLimit());
    texture.setIgnoreMipmapLimit(true);
    EXPECT_TRUE(texture.ignoreMipmapLimit());

    engine::Texture2D packed(64, 64, "packed");
    // From here on the setter must refuse with an error and leave the flag false.
    packed.MakeNoLongerReadable();
    engine::testing::LogCapture log;
    packed.setIgnoreMipmapLimit(true);
    EXPECT_FALSE(packed.ignoreMipmapLimit());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no longer readable"));
}

}  // namespace
