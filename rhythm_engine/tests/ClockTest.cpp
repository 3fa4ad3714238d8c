/*
 * Checks how the game clock, the audio player and the song's notes are kept in step, using a fake
 * player that records what it is told. A test loads notes with Start or ReloadSong, moves the
 * clock by frames or by a seek, and then reads the context's time values. Game time runs ahead of
 * audio time by gameDepartTime. The seek position sent to the player also takes in the device
 * latency and the mp3 offset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "rhythm_engine/Rhythm/Core/RhythmContextExtensions.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

using namespace Rhythm;

namespace {

using rhythm_test::MakeNote;

class ClockTest : public rhythm_test::RhythmSceneTest {};

TEST_F(ClockTest, AudioStartsWhenTheClockReachesTheLeadIn) {
    audio.duration = 100;
    Start({MakeNote(5, 0)});
    const float audioStart = config->gameDepartTime - config->deviceAudioLatency - config->mp3Offset;
    EXPECT_NEAR(audioStart, 1.89f, 1e-6f);
    while (context->gameTime() < 2.5f) {
        Step();
        // Checked on every frame, so audio that starts a frame early or late fails here, not just
        // audio that does not start.
        ASSERT_EQ(audio.playing, context->gameTime() >= audioStart) << context->gameTime();
    }
    EXPECT_EQ(audio.playCalls, 1);
}

TEST_F(ClockTest, ReSeeksOnlyOnADriftAboveHalfASecond) {
    config->deviceAudioLatency = 0;
    config->mp3Offset = 0;
    struct Case {
        float drift;
        bool reSeeks;
    };
    // With both offsets at 0, game time 4 means audio position 2. A gap of exactly 0.5 is
    // tolerated, 0.75 in either direction is not; these values are exact in binary, so the
    // boundary case is reliable.
    for (const Case& c : {Case{0.5f, false}, Case{0.75f, true}, Case{-0.75f, true}}) {
        Start({MakeNote(50, 0)});
        context->PlayGameFromTime(4);
        ASSERT_EQ(context->audioSeekTime(), 2.0f);
        audio.time = 2.0f - c.drift;
        // Drops the seeks made while getting into position, leaving those of the one Step below.
        audio.seeks.clear();
        Step();
        EXPECT_EQ(audio.seeks, c.reSeeks ? std::vector<float>{2.0f} : std::vector<float>{}) << c.drift;
    }
}

TEST_F(ClockTest, AudioSpeedMultipliesTheClock) {
    Start({MakeNote(5, 0)});
    context->audioSpeed = 1.25f;
    Step();
    EXPECT_FLOAT_EQ(context->gameTime(), 1.25f / 60.0f);
    EXPECT_EQ(audio.speed, 1.25f);
}

// The 3 second clip ends before the round does, because the ending buffer still runs. The clock is
// then past the audio start with a stopped player, which must not count as a reason to play again.
TEST_F(ClockTest, FinishedClipIsNotRestartedDuringTheEndingBuffer) {
    audio.duration = 3;
    Start({MakeNote(1, 0)}, 3.0f);
    ASSERT_TRUE(StepUntil([&] { return context->GameState() == GameEvent::GAME_END_ROUND; }));
    EXPECT_NEAR(context->gameTime(), 3 + config->gameDepartTime + config->endingBufferTime, 0.02f);
    EXPECT_EQ(audio.playCalls, 1);
    EXPECT_FALSE(audio.playing);
}

TEST_F(ClockTest, SafeSeekClampsIntoTheClip) {
    struct Case {
        float duration;
        float time;
        float seekTo;
        bool playing;
    };
    // A target at or beyond either end is clamped and leaves the player stopped, even at exactly
    // 0. With duration 0 there is no upper limit, so 60 stays 60 and plays.
    for (const Case& c : {Case{120, 130, 120, false}, Case{120, 0, 0, false}, Case{120, 60, 60, true},
                          Case{0, 60, 60, true}, Case{0, -1, 0, false}}) {
        rhythm_test::FakeAudioPlayer player;
        player.duration = c.duration;
        // Starts from the opposite state, so the call itself has to set the expected one.
        player.playing = !c.playing;
        RhythmContextExtensions::SafeSeek(&player, c.time, true);
        EXPECT_EQ(player.seeks, std::vector<float>{c.seekTo}) << c.duration << " " << c.time;
        EXPECT_EQ(player.playing, c.playing) << c.duration << " " << c.time;
    }
}

TEST_F(ClockTest, TimeBasesAndDuration) {
    context->audioPlayer = nullptr;
    game->ReloadSong(std::vector{MakeNote(100, 0, "long", 2)});
    EXPECT_FLOAT_EQ(context->gameDuration(), 107 + config->gameDepartTime);
    context->StartGame();
    context->SeekToAudioTime(10);
    // Seeking to audio position 10 adds the 1.89 lead-in, giving game time 11.89. Audio time then
    // subtracts the full gameDepartTime of 2 and reads 9.89, while the seek time returns 10.
    EXPECT_NEAR(context->gameTime(), 11.89f, 1e-5f);
    EXPECT_NEAR(context->audioTime(), 9.89f, 1e-5f);
    EXPECT_NEAR(context->audioSeekTime(), 10.0f, 1e-5f);
    EXPECT_EQ(context->GetCurrentNoteIndex(), -1);
    context->SeekToAudioTime(101);
    EXPECT_EQ(context->GetCurrentNoteIndex(), 0);

    game->ReloadSong(std::vector<std::shared_ptr<SongNote>>{});
    EXPECT_FLOAT_EQ(context->gameDuration(), config->gameDepartTime);
}

TEST_F(ClockTest, MetaFiresWhenTheAudioTimePassesIt) {
    auto first = MakeNote(1, 0);
    first->metas = {{"stage", "intro"}, {"speed", "4"}};
    auto later = MakeNote(30, 0);
    later->metas = {{"stage", "outro"}, {"speed", "8"}, {"", "skipped"}};
    std::vector<float> outroAt;
    context->OnMetaChanged += engine::Delegate<const std::string&, const std::string&>::Owned(
        &outroAt, [&](const std::string& key, const std::string& value) {
            if (key == "stage" && value == "outro") outroAt.push_back(context->gameTime());
        });
    float speedSeen = 0;
    context->OnVisualSpeedChange +=
        engine::Delegate<float>::Owned(&outroAt, [&](float speed) { speedSeen = speed; });
    Start({first, later});
    ASSERT_NE(context->GetMetaLogic("stage"), nullptr);
    // The two notes share the keys "stage" and "speed", which gives one entry per key; the empty
    // key gets none.
    EXPECT_EQ(context->gameMetas.size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return !outroAt.empty(); }));
    // The note at 30 is due at game time 30 + 2, and the change may come up to one frame later.
    EXPECT_GE(outroAt[0], 32.0f);
    EXPECT_LT(outroAt[0], 32.0f + 1 / 60.0f + 1e-3f);
    EXPECT_EQ(context->GetMetaValue("stage"), "outro");
    EXPECT_EQ(speedSeen, 8);
    EXPECT_EQ(context->visualSpeed(), 8);
    Step(5);
    EXPECT_EQ(outroAt.size(), 1u);
}

}  // namespace
