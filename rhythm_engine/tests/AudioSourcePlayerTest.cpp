/*
 * Tests how the audio player keeps time, first on its own and then within a whole song. The first
 * fixture puts a source and a player on a bare object, and its tests move time by calling Step and
 * UpdateTime themselves. The second adds both to the scene's game object and lets the game run a
 * chart, checking that the sound starts, keeps up and stops with the game clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/GameObject.h"
#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/Components/AudioSourcePlayer.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

using namespace Rhythm;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class AudioSourcePlayerTest : public engine::testing::EngineTest {
protected:
    // A source of a silent clip whose device buffer lasts one second (1024 samples at 1024 Hz).
    void MakePlayer(float seconds) {
        engine::GameObject* object = engine::GameObject::Create("Audio");
        source = object->AddComponent<engine::AudioSource>();
        source->setClip(engine::AudioClip::Create("song", static_cast<int32_t>(seconds * 1024), 1, 1024));
        player = object->AddComponent<AudioSourcePlayer>(context);
        player->source = source;
    }

    std::shared_ptr<RhythmContext> context = std::make_shared<RhythmContext>();
    // Null until MakePlayer runs, so each test of this fixture calls it first.
    engine::AudioSource* source = nullptr;
    AudioSourcePlayer* player = nullptr;
};

TEST_F(AudioSourcePlayerTest, ExtrapolatesBetweenCoarseReportsAndSnapsToEach) {
    MakePlayer(120);
    EXPECT_EQ(context->audioPlayer.get(), player);
    player->Seek(10);
    player->Play();
    // For 59 frames the source still reports 10 while the player adds the frame times itself,
    // reaching 10.5 at frame 30.
    for (int frame = 1; frame < 60; ++frame) {
        Step();
        ASSERT_EQ(source->time(), 10);
        player->UpdateTime(kFrame);
        ASSERT_NEAR(player->audioTime(), 10 + frame * kFrame, 1e-4f);
    }
    // Two more steps make 61 frames, past the one-second buffer, so the source's report jumps to
    // 11.
    Step(2);
    ASSERT_EQ(source->time(), 11);
    player->UpdateTime(kFrame);
    // Compared exactly, unlike the 1e-4 allowed in the loop: the player must take over the
    // reported time and not keep its own rounded sum.
    EXPECT_EQ(player->audioTime(), 11);
}

TEST_F(AudioSourcePlayerTest, SeeksOutsideTheClipAreIgnored) {
    MakePlayer(120);
    struct Case {
        float to;
        float expected;
    };
    // The cases share one player and depend on their order: 125 and -1 leave the 50.5 of the first
    // case in place. The clip's very end, 120, is still accepted.
    for (const Case& c : {Case{50.5f, 50.5f}, Case{125, 50.5f}, Case{-1, 50.5f}, Case{120, 120}}) {
        player->Seek(c.to);
        EXPECT_FLOAT_EQ(player->audioTime(), c.expected) << c.to;
    }
    EXPECT_FLOAT_EQ(player->audioDuration(), 120);
}

TEST_F(AudioSourcePlayerTest, FakeModeRunsItsOwnTimeSilently) {
    MakePlayer(120);
    // Switched on before Seek and Play, so the source is never started, although the player
    // reports that it is playing.
    context->fakeMode = true;
    player->Seek(5);
    player->Play();
    player->UpdateTime(0.5f);
    EXPECT_FLOAT_EQ(player->audioTime(), 5.5f);
    EXPECT_EQ(player->audioDuration(), 0);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourcePlayerTest, PrepareResetsTheStoredSpeedButNotThePitch) {
    MakePlayer(120);
    player->setAudioSpeed(1.5f);
    player->Prepare();
    EXPECT_EQ(source->pitch(), 1.5f);
    EXPECT_FALSE(source->loop());
    // The pitch still reads 1.5, so the 1 below shows that fake mode answers from a separate
    // stored speed, which Prepare put back.
    context->fakeMode = true;
    EXPECT_EQ(player->audioSpeed(), 1);
}

// Its one note, at 4, lies well inside the 8-second clip used below.
constexpr const char* kPlayerChart =
    R"({"notes": [{"time": 4, "type": "short", "lane": 1, "metas": [], "controls": []}]})";

class SongSetupTest : public rhythm_test::RhythmSceneTest {
protected:
    void SetUp() override {
        // Runs first because the lines below already use game and context.
        RhythmSceneTest::SetUp();
        source = game->gameObject()->AddComponent<engine::AudioSource>();
        player = game->gameObject()->AddComponent<AudioSourcePlayer>(context);
        player->source = source;
        context->isAutoPlay = true;
    }

    engine::AudioSource* source = nullptr;
    AudioSourcePlayer* player = nullptr;
};

TEST_F(SongSetupTest, GeneratedSongPlaysInStepWithTheClock) {
    const auto clip = engine::AudioClip::Create("song", 8 * 44100, 2, 44100);
    ASSERT_TRUE(game->SetupSong(kPlayerChart, clip));
    EXPECT_EQ(source->clip(), clip);
    // The clip's 8 seconds plus the lead-in before the song departs.
    EXPECT_FLOAT_EQ(context->gameDuration(), 8 + config->gameDepartTime);
    context->StartGame();
    // The game time at which the source should start; the loop requires silence before it.
    const float audioStart = config->gameDepartTime - config->deviceAudioLatency - config->mp3Offset;
    // The limit tested below covers one frame of 1000 / 60 = 16.7 ms and one buffer of 1024 /
    // 44100 = 23.2 ms, 39.9 ms together.
    int worstLagMs = 0;
    // The bound of 20 ends the loop if the round never does, and the state check after it then
    // fails.
    while (context->GameState() != GameEvent::GAME_END_ROUND && context->gameTime() < 20) {
        Step();
        if (context->gameTime() < audioStart) ASSERT_FALSE(source->isPlaying()) << context->gameTime();
        // Leaves out the first 0.1 s after the start and the last 0.1 s of the clip, where the
        // source may be just starting or stopping.
        if (context->gameTime() > audioStart + 0.1f && context->audioSeekTime() < 7.9f) {
            ASSERT_TRUE(source->isPlaying()) << context->gameTime();
            worstLagMs = std::max(worstLagMs, std::abs(context->audioDiff));
        }
    }
    EXPECT_EQ(context->GameState(), GameEvent::GAME_END_ROUND);
    // A started source first moves in the next frame, and reports whole 1024-sample buffers.
    EXPECT_LE(worstLagMs, 40);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SongSetupTest, ChartThatDoesNotParseIsAClearError) {
    struct Case {
        const char* json;
        const char* error;
    };
    // One text is broken JSON and the other is valid JSON without a song; each has its own
    // message, and neither may change the game state.
    for (const Case& c : {Case{"{\"notes\": [", "[RhythmGame] SetupSong: the chart could not be read: "},
                          Case{"null", "[RhythmGame] SetupSong: the chart holds no song data"}}) {
        // A new capture for each case, so that one case's error cannot satisfy the other's check.
        engine::testing::LogCapture log;
        EXPECT_FALSE(game->SetupSong(c.json, nullptr));
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << c.json;
        EXPECT_EQ(context->GameState(), "");
    }
}

}  // namespace
