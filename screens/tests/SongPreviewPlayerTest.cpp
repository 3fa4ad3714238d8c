/*
 * Tests the preview player's phases, volumes and events against real clips downloaded from the
 * test media server. The fixture builds a music player and a preview player on separate audio
 * sources and records each start and stop event. Tests start a preview, step simulated time past a
 * known fade or clip length, and then read the phase, the loaded clip and both volumes. A full
 * preview goes from Starting to Playing when the loop clip takes over, then through Stopping to
 * Idle, while the music is ducked from the start until the preview has faded out.
 */
#include "screens/Audio/SongPreviewPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match_flow/tests/MediaServer.h"
#include "platform/App/Application.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "toolkit/com.toolkit.depotra2/AWebRequestHandle.h"

namespace screens_testing {
namespace {

using match_flow_testing::StepUntil;
using Phase = Screens::SongPreviewPlayer::Phase;
using Song = Screens::SongPreviewPlayer::Song;

// The bundled Ogg song's clips: a 4 s preview start, a 2 s preview loop and the 30 s song.
constexpr float kStartSeconds = 4;
constexpr float kLoopSeconds = 2;
constexpr float kSongSeconds = 30;

class SongPreviewPlayerTest : public match_flow_testing::MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();

        engine::GameObject* music = engine::GameObject::Create("Music");
        musicSource = music->AddComponent<engine::AudioSource>();
        musicSource->setPlayOnAwake(false);
        bgm = music->AddComponent<Screens::BgmPlayer>();
        bgm->_audioSource = musicSource;
        // 8000 * 60 samples at 8000 Hz make 60 s per clip, longer than the 30.5 s of the longest
        // single Run below.
        bgm->_bgmPairs = {{engine::AudioClip::Create("Intro", 8000 * 60, 1, 8000),
                           engine::AudioClip::Create("Loop", 8000 * 60, 1, 8000)}};

        engine::GameObject* previews = engine::GameObject::Create("Previews");
        source = previews->AddComponent<engine::AudioSource>();
        source->setPlayOnAwake(false);
        player = previews->AddComponent<Screens::SongPreviewPlayer>();
        player->_previewAudioSource = source;
        player->_gameFlowController = std::make_shared<MatchFlow::GameFlowController>();
        player->_bgmPlayer = bgm;
        player->OnSongPreviewStart += engine::Delegate<const Song&>::Owned(
            this, [this](const Song& song) { started.push_back(song ? song->Id : std::string("<none>")); });
        player->OnSongPreviewStop += engine::Delegate<>::Owned(this, [this] { ++stops; });

        bgm->Play(0);
        // Lets the music reach full volume first; the ducking checks need that 1.0 as their
        // starting point.
        Run(1.1f);
    }
    // Converts seconds to steps at 60 per second. Adding 0.5 before the cast rounds to the nearest
    // step: 0.35 s gives 21.5, cut to 21, and a product just under a whole number does not lose a
    // step.
    static void Run(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    // A song of the bundled Ogg media; an empty path leaves that link out.
    Song MakeSong(const std::string& id, const std::string& start, const std::string& loop,
                  const std::string& audio = "/Audio/demo.ogg") const {
        // Every call makes a new record. Songs are compared by pointer, so two calls with the same
        // id give two different songs.
        auto song = std::make_shared<LiveContent::Song>();
        song->Id = id;
        song->PreviewStartLink = start.empty() ? "" : media->url(start);
        song->PreviewLoopLink = loop.empty() ? "" : media->url(loop);
        song->AudioLink = audio.empty() ? "" : media->url(audio);
        return song;
    }
    // The start and loop clips differ in length, 4 s against 2 s, so ClipSeconds can tell which
    // one is loaded.
    Song Previewed(const std::string& id) const {
        return MakeSong(id, "/Audio/demo_preview_start.ogg", "/Audio/demo_preview_loop.ogg");
    }
    // Plays the song and waits, over the network, until its start clip sounds.
    void StartPreview(const Song& song) {
        player->Play(song).Forget();
        // Both conditions matter during a switch, when the player may still be in a phase that
        // belongs to the previous song.
        StepUntil([&] { return player->phase() == Phase::Starting && player->CurrentSong() == song; });
        ASSERT_EQ(player->phase(), Phase::Starting);
    }
    // Gives 0 without a clip, which matches none of the expected lengths.
    float ClipSeconds() const { return source->clip() ? source->clip()->length() : 0; }

    engine::AudioSource* musicSource = nullptr;
    Screens::BgmPlayer* bgm = nullptr;
    engine::AudioSource* source = nullptr;
    Screens::SongPreviewPlayer* player = nullptr;
    std::vector<std::string> started;
    int stops = 0;
};

TEST_F(SongPreviewPlayerTest, APreviewFadesInItsStartClipUnderDuckedMusicThenLoops) {
    ASSERT_FLOAT_EQ(musicSource->volume(), 1.0f);
    const Song song = Previewed("A");
    StartPreview(song);
    EXPECT_EQ(started, std::vector<std::string>{"A"});
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FLOAT_EQ(ClipSeconds(), kStartSeconds);
    EXPECT_FALSE(source->loop());
    Run(0.35f);
    EXPECT_FLOAT_EQ(musicSource->volume(), 0.0f) << "the music is ducked in 0.3 s";
    EXPECT_TRUE(musicSource->isPlaying());
    // 0.35 after 0.35 s fits a linear fade-in over one second. The tolerance of 0.05 is worth
    // three steps, which leaves room for a step or so spent while waiting for the start.
    EXPECT_NEAR(source->volume(), 0.35f, 0.05f);

    // The same record again changes nothing.
    player->PlayAsPreview(song).Forget();
    // With the 0.35 s already run this makes 4.35 s, just past the 4 s start clip, so the loop
    // clip must have taken over. The start event still counts once: neither the repeated call nor
    // the change of clip raises it.
    Run(kStartSeconds);
    EXPECT_EQ(player->phase(), Phase::Playing);
    EXPECT_EQ(started.size(), 1u);
    EXPECT_FLOAT_EQ(ClipSeconds(), kLoopSeconds);
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);

    player->Stop().Forget();
    // No step lies between Stop and these checks, so the event and the change of IsPlaying must
    // happen within the call itself. Idle comes only once the fade-out has run.
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(player->IsPlaying()) << "fading out does not count as playing";
    Run(0.55f);
    EXPECT_EQ(player->phase(), Phase::Idle);
    EXPECT_FALSE(source->isPlaying());
    Run(0.85f);
    EXPECT_FLOAT_EQ(musicSource->volume(), 1.0f) << "the music comes back in 0.8 s after the fade-out";
}

TEST_F(SongPreviewPlayerTest, ASongWithoutPreviewLinksPreviewsItsFullAudioForBothClips) {
    StartPreview(MakeSong("Full", "", ""));
    EXPECT_FLOAT_EQ(ClipSeconds(), kSongSeconds);
    EXPECT_FALSE(source->loop());
    Run(kSongSeconds + 0.5f);
    EXPECT_EQ(player->phase(), Phase::Playing);
    EXPECT_FLOAT_EQ(ClipSeconds(), kSongSeconds);
    // Both stages hold a 30 s clip here, so the loop flag and the phase, not the length, show that
    // the second stage was reached.
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(media->Gets("/Audio/demo.ogg"), 1) << "the loader serves the second clip from its cache";
}

TEST_F(SongPreviewPlayerTest, StopDuringTheFadeInNeverReachesTheLoop) {
    StartPreview(Previewed("A"));
    Run(0.5f);
    player->Stop().Forget();
    Run(0.6f);
    EXPECT_EQ(player->phase(), Phase::Idle);
    EXPECT_FALSE(source->isPlaying());
    // By now 6.1 s have passed since the start, well beyond the 4 s at which the loop would have
    // come in. A continuation that survived the stop would show up here.
    Run(kStartSeconds + 1);
    EXPECT_FLOAT_EQ(ClipSeconds(), kStartSeconds) << "the loop clip never came";
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(stops, 1);

    // Nothing plays now: another Stop is silent.
    player->Stop().Forget();
    Run(1);
    EXPECT_EQ(stops, 1);
}

TEST_F(SongPreviewPlayerTest, SwitchingPreviewsFadesTheOldOneOutAndLeavesTheMusicDucked) {
    StartPreview(Previewed("A"));
    // 1.5 s is past the one-second fade-in and well before the start clip ends, so the switch
    // meets a preview at full volume.
    Run(1.5f);
    const Song b = Previewed("B");
    player->Play(b).Forget();
    StepUntil([&] { return player->phase() == Phase::Stopping; });
    ASSERT_EQ(player->phase(), Phase::Stopping);
    EXPECT_EQ(player->CurrentSong(), nullptr);

    // Stopping while a switch fades out does nothing; the switch goes on.
    player->Stop().Forget();
    // A switch raises no stop event either, so the count stays at zero throughout this test.
    EXPECT_EQ(stops, 0);
    StepUntil([&] { return player->phase() == Phase::Starting; });
    EXPECT_EQ(player->CurrentSong(), b);
    EXPECT_EQ(started, (std::vector<std::string>{"A", "B"}));
    // Longer than the 0.8 s the music takes to come back, so a wrongly started return would be
    // heard in the volume.
    Run(1.1f);
    EXPECT_FLOAT_EQ(musicSource->volume(), 0.0f) << "a switch does not bring the music back";
}

TEST_F(SongPreviewPlayerTest, AClipThatCannotBeHadFromEitherLinkShowsAToastAndChangesNothing) {
    engine::testing::LogCapture log;
    player->Play(MakeSong("Gone", "/Audio/missing.ogg", "/Audio/missing.ogg", "/Audio/missing.ogg")).Forget();
    StepUntil([&] { return log.Contains("Failed to download song preview start"); });
    EXPECT_TRUE(log.Contains("Failed to download song preview start"));
    // The start clip exists, but the loop link is missing and there is no full audio to fall back
    // on. Nothing may start, so both clips have to be at hand before the event is raised or the
    // music ducked.
    player->Play(MakeSong("NoLoop", "/Audio/demo_preview_start.ogg", "/Audio/missing.ogg", "")).Forget();
    StepUntil([&] { return log.Contains("Failed to download song preview loop"); });
    EXPECT_TRUE(log.Contains("Failed to download song preview loop"));
    Run(0.5f);
    EXPECT_EQ(player->phase(), Phase::Idle);
    EXPECT_TRUE(started.empty());
    EXPECT_FLOAT_EQ(musicSource->volume(), 1.0f);
}

TEST_F(SongPreviewPlayerTest, ARandomSelectionStopsThePreview) {
    StartPreview(Previewed("A"));
    // A selection built without a song id counts as random. PlayFromSelection then acts as a stop,
    // and its event is raised before the next step.
    player->_gameFlowController->CurrentSongSelection = MatchFlow::GameFlowController::SongSelection();
    player->PlayFromSelection().Forget();
    EXPECT_EQ(stops, 1);
    Run(0.6f);
    EXPECT_EQ(player->phase(), Phase::Idle);
}

TEST_F(SongPreviewPlayerTest, ADestroyedPlayerLeavesItsSourceAlone) {
    StartPreview(Previewed("A"));
    engine::Object::Destroy(player);
    Step();
    EXPECT_EQ(Screens::SongPreviewPlayer::Instance(), nullptr);
    // Sampled in mid fade-in. A fade that was still running would reach 1.0 within a second, and
    // after 5 s the loop clip would have replaced the 4 s one.
    const float volume = source->volume();
    Run(kStartSeconds + 1);
    EXPECT_FLOAT_EQ(source->volume(), volume) << "the fade-in ended with the component";
    EXPECT_FLOAT_EQ(ClipSeconds(), kStartSeconds);
}

}  // namespace
}  // namespace screens_testing
