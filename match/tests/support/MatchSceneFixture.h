#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "match/Gameplay/CVP/CVPGame.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Gameplay/CVP/Scene/CVPMatchScene.h"
#include "match/tests/BotTestSupport.h"
#include "platform/Input/Input.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

namespace match_test {

// The match as the gameplay scene holds it, with the real tile templates, on the fixed 60 fps clock and
// empty live content. Touches go in as injected pointers at screen positions taken from the scene's lane
// geometry and camera, never as calls on tiles.
class MatchSceneFixture : public bot_test::BotTest {
protected:
    void SetUp() override {
        BotTest::SetUp();
        Match::CVPEventSystem::Events().ClearAllCallbacks();
        scene = std::make_unique<Match::CVPMatchScene>();
        ASSERT_TRUE(StepUntil([this] { return scene->IsReady(); }, 120));
    }

    void TearDown() override {
        scene.reset();
        Match::CVPEventSystem::Events().ClearAllCallbacks();
        BotTest::TearDown();
    }

    Rhythm::RhythmContext& context() const { return *scene->context(); }
    Match::CVPGameConfig& config() const { return *scene->config(); }
    Match::CVPGame& game() const { return *scene->game(); }
    std::shared_ptr<Match::CVPMatchData> matchData() const {
        return context().GetMatchData<Match::CVPMatchData>();
    }
    const Rhythm::SongNote& note(int32_t index) const {
        return *context().songNotes()->notes.at(static_cast<size_t>(index));
    }

    // Loads the notes with a silent clip lasting `ending` seconds past the last note's end, and starts.
    void Start(const std::vector<std::shared_ptr<Rhythm::SongNote>>& notes, float ending = 1) {
        float end = 0;
        for (const auto& n : notes)
            end = std::max(end, n->time + n->duration());
        scene->LoadNotes(notes, Match::CVPMatchScene::SilentClip(end + ending));
        scene->Start();
    }

    template <typename Predicate>
    bool StepUntil(Predicate predicate, int maxFrames = 3600) {
        for (int i = 0; i < maxFrames && !predicate(); ++i)
            Step();
        return predicate();
    }

    void StepToAudioTime(float time) {
        StepUntil([&] { return context().audioTime() >= time; });
    }

    // Plays to the end of the song.
    bool PlayToEnd() {
        return StepUntil([&] { return !context().IsPlaying(); }, 60 * 600);
    }

    // Where the note's tile is on screen now.
    engine::Vector2 ScreenOf(int32_t noteIndex) const {
        const Rhythm::SongNote& n = note(noteIndex);
        return scene->ScreenPosition(n.lane, n.time);
    }

    // Steps to just before the moment `diff` short-tile durations ahead of the note, puts the clock exactly
    // there and taps the note's tile on the next frame, while the clock still reads that moment.
    void TapAt(int32_t noteIndex, float diff, int32_t pointer = 0) {
        HoldClockAt(noteIndex, diff);
        const engine::Vector2 at = ScreenOf(noteIndex);
        engine::Input::PressPointer(pointer, at);
        engine::Input::ReleasePointer(pointer);
        Step();
    }

    // Puts the clock `diff` short-tile durations before the note, stepping there first.
    void HoldClockAt(int32_t noteIndex, float diff) {
        const float time = note(noteIndex).time;
        // The short-tile duration follows the visual speed, which the song sets once it runs.
        StepToAudioTime(std::min(context().audioTime() + 1.0f / 60, time - 1));
        const float ahead = diff * config().shortTileDuration();
        StepToAudioTime(time - ahead - 2.0f / 60);
        context().tm.Seek(time + context().gameDepartTime() - ahead);
    }

    std::unique_ptr<Match::CVPMatchScene> scene;
};

}  // namespace match_test
