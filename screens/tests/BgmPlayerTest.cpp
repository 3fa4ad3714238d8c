/*
 * Checks the music player's timing on an engine audio source: an intro fades in, hands over to a
 * looping clip, and can be stopped or faded by hand. The fixture puts source and player on one
 * object with two clip pairs, and Run steps whole frames so that the expected volumes follow from
 * the elapsed time. Tests that need other clips replace the pairs before playing.
 */
#include "screens/Audio/BgmPlayer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/GameObject.h"
#include "platform/Util/Random.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"

namespace screens_testing {
namespace {

using Screens::BgmClipPair;
using Screens::BgmPlayer;

// Silent clips of a given length; only their timing matters.
std::shared_ptr<engine::AudioClip> Clip(const char* name, float seconds) {
    // One channel at 8000 samples per second, so 2 s make 16000 samples.
    return engine::AudioClip::Create(name, static_cast<int32_t>(seconds * 8000), 1, 8000);
}

class BgmPlayerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Music");
        source = object->AddComponent<engine::AudioSource>();
        // Off, so that a clip playing in a test was started by the player.
        source->setPlayOnAwake(false);
        player = object->AddComponent<BgmPlayer>();
        player->_audioSource = source;
        player->_bgmPairs = {{intro, loop}, {intro2, loop2}};
    }

    // Seconds at the fixed 60 frames per second.
    static void Run(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    // Both intros last 2 s, which sets when the tests below expect the loop.
    std::shared_ptr<engine::AudioClip> intro = Clip("Intro", 2);
    std::shared_ptr<engine::AudioClip> loop = Clip("Loop", 4);
    std::shared_ptr<engine::AudioClip> intro2 = Clip("Intro2", 2);
    std::shared_ptr<engine::AudioClip> loop2 = Clip("Loop2", 4);
    // Set anew by SetUp; both components belong to the game object, so the fixture does not delete
    // them.
    engine::AudioSource* source = nullptr;
    BgmPlayer* player = nullptr;
};

TEST_F(BgmPlayerTest, ThePairPlaysItsIntroFadedInOnceThenItsLoopAtFullVolume) {
    player->_bgmPairs = {{intro, loop}};
    // Repeated because the pair is drawn at random; a single play could hit the right one by luck.
    for (int i = 0; i < 5; ++i) {
        player->Play();
        Step();
        EXPECT_EQ(source->clip(), intro) << "one configured pair always plays that pair";
    }
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(source->loop());
    // One frame into the fade the volume is still close to 0.
    EXPECT_LT(source->volume(), 0.1f);
    Run(0.5f);
    EXPECT_NEAR(source->volume(), 0.5f, 0.05f) << "linear, towards the music volume";
    Run(0.6f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    // About 2.2 s have now passed since the last Play, beyond the 2 s intro.
    Run(1.1f);
    EXPECT_EQ(source->clip(), loop);
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(BgmPlayerTest, APairIsDrawnAtRandomAndAnIndexOutsideThePairsOnlyWarns) {
    // A fixed seed makes the draws the same on every run.
    engine::Random::InitState(3);
    int firsts = 0;
    for (int i = 0; i < 40; ++i) {
        player->Play();
        Step();
        firsts += source->clip() == intro ? 1 : 0;
    }
    // About 20 of the 40 draws should be the first pair; the wide bounds only rule out a strongly
    // one-sided choice.
    EXPECT_GT(firsts, 5);
    EXPECT_LT(firsts, 35);

    player->Play(1);
    Step();
    EXPECT_EQ(source->clip(), intro2);
    EXPECT_LT(source->volume(), 0.1f) << "a new pair cuts the old one and starts from silence";

    engine::testing::LogCapture log;
    // With two pairs the valid indices are 0 and 1, so these lie just outside either end.
    player->Play(-1);
    player->Play(2);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "BgmPlayer: Invalid pair index -1!"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "BgmPlayer: Invalid pair index 2!"));
    // A rejected index leaves the current clip in place.
    EXPECT_EQ(source->clip(), intro2);

    player->_bgmPairs.clear();
    player->Play();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "BgmPlayer: No BGM pairs configured!"));
}

TEST_F(BgmPlayerTest, StopDuringTheFadeInNeverReachesTheLoop) {
    player->Play(0);
    Run(0.5f);
    player->CancelFade();
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    Run(0.6f);
    EXPECT_FALSE(source->isPlaying()) << "faded out in 0.5 s, then stopped";
    // Runs well past the 2 s intro, so a handover to the loop still pending after Stop would show
    // up here.
    Run(5);
    EXPECT_EQ(source->clip(), intro);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(BgmPlayerTest, FadesTakeTheConfiguredDurationsForANegativeOneAndLeaveStoppedMusicAlone) {
    // The 4 s intro leaves room for all the fades up to the handover check.
    player->_bgmPairs = {{Clip("LongIntro", 4), loop}};
    player->Play(0);
    Run(1.1f);
    player->FadeOut(-1).Forget();
    // Half of the 0.5 s fade-out, hence a volume near 0.5; the next 0.3 s take it past its end.
    Run(0.25f);
    EXPECT_NEAR(source->volume(), 0.5f, 0.05f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_TRUE(source->isPlaying()) << "silent, not stopped";

    player->FadeIn(-1).Forget();
    // Half of the 1 s fade-in.
    Run(0.5f);
    EXPECT_NEAR(source->volume(), 0.5f, 0.05f);
    player->CancelFade();
    Run(0.5f);
    EXPECT_NEAR(source->volume(), 0.5f, 0.05f) << "a cancelled fade leaves the volume where it was";

    // A fade-out over the intro does not carry into the loop.
    player->FadeOut(0.1f).Forget();
    Run(0.2f);
    ASSERT_FLOAT_EQ(source->volume(), 0.0f);
    // The runs since Play(0) now add up to 4.35 s, just past the 4 s intro, so the loop has taken
    // over.
    Run(1.5f);
    EXPECT_EQ(source->clip(), loop);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);

    player->CancelFade();
    player->Stop();
    // Long enough for the 0.5 s fade-out of Stop to finish.
    Run(1);
    ASSERT_FALSE(source->isPlaying());
    player->FadeIn(-1).Forget();
    // Longer than a whole fade-in, so a volume still at 0 means the fade had no effect rather than
    // too little time.
    Run(1.5f);
    EXPECT_FALSE(source->isPlaying()) << "a fade-in cannot restart stopped music";
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

}  // namespace
}  // namespace screens_testing
