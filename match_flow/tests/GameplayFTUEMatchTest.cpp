/*
 * Runs the overlay inside a real match scene and checks what it shows and reports. The tests start
 * a small chart, step to an audio time, and then fire the meta, rewind, revive or play
 * notification by hand through the rhythm context the overlay was given. The results are read from
 * the overlay's text and hand widgets, its round state and the recorded analytics events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_settings/tests/RecordingAnalytics.h"
#include "match/tests/support/MatchTestScene.h"
#include "match_flow/Gameplay/GameplayFTUE.h"
#include "platform/Core/GameObject.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"

using namespace MatchFlow;

namespace {

using rhythm_test::MakeNote;

// The overlay over a running match: the chart's meta notifications and the driver's rewind and revive
// reach it through the rhythm context.
class GameplayFTUEMatchTest : public match_test::MatchSceneTestOn<startup_test::AnalyticsTest> {
protected:
    void SetUp() override {
        MatchSceneTestOn::SetUp();
        // Misses rewind only where a test raises it.
        config->isAutoRewind = false;
        // The object stays inactive until its widgets exist, so whatever the overlay does on
        // activation finds them in place.
        engine::GameObject* object = engine::GameObject::Create("GameplayFTUE");
        object->SetActive(false);
        overlay = object->AddComponent<GameplayFTUE>(context);
        overlay->CreateMissingWidgets();
        object->SetActive(true);
    }

    void Meta(const char* key, const std::string& value) { context->OnMetaChanged(key, value); }
    std::string Text() const { return overlay->_text->text(); }
    // Names in the order they were sent. The prefix filter drops whatever else the match reports,
    // so a test can compare the whole list.
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& event : Sent())
            if (event.name.starts_with("fn_s1_")) names.push_back(event.name);
        return names;
    }

    GameplayFTUE* overlay = nullptr;
};

TEST_F(GameplayFTUEMatchTest, CountdownValuesCountToTheNextNoteAndNameWhatToDo) {
    struct Case {
        const char* type;
        std::vector<std::string> texts;
    };
    for (const Case& c : {Case{"short", {"Tap in 3", "Tap in 2", "Tap in 1", "Tap now"}},
                          Case{"long", {"3", "2", "1", "Hold now"}}}) {
        // The first letter of the type picks the length: a long note is held for 0.5, a short one
        // has no length.
        Start({MakeNote(4.5f, 2, c.type, c.type[0] == 'l' ? 0.5f : 0)}, 10);
        std::vector<std::string> shown;
        for (int value = 3; value >= 0; --value) {
            // Values 3, 2, 1 and 0 arrive at 3.45, 3.7, 3.95 and 4.2, all ahead of the note at
            // 4.5, so it stays the next note throughout.
            StepToAudioTime(4.2f - 0.25f * static_cast<float>(value));
            Meta("countdown", std::to_string(value));
            // Shown even after the last case's instruction faded out and hid the text.
            EXPECT_TRUE(overlay->_text->gameObject()->activeSelf());
            shown.push_back(Text());
        }
        EXPECT_EQ(shown, c.texts) << c.type;
        // The instruction fades out a second after it came.
        EXPECT_TRUE(overlay->_text->gameObject()->activeSelf());
        // Ninety frames are a second and a half at sixty a second: the second the text stays up,
        // with the rest left for the fade.
        Step(60 + 30);
        EXPECT_FALSE(overlay->_text->gameObject()->activeSelf()) << c.type;
        // Both cases run on the same context and overlay, so the song is stopped and reset before
        // the next chart starts.
        context->StopGame();
        context->ResetGame();
    }
}

TEST_F(GameplayFTUEMatchTest, ACountdownValueAfterTheNextNotesTimeShowsNoNumber) {
    Start({MakeNote(2, 1)});
    StepToAudioTime(1);
    Meta("countdown", "0");
    const std::string instruction = Text();
    // The only note is at 2, so at 2.05 there is nothing ahead to count to and the earlier
    // instruction has to stay.
    StepToAudioTime(2.05f);
    Meta("countdown", "2");
    EXPECT_EQ(Text(), instruction);
}

TEST_F(GameplayFTUEMatchTest, AReviveBeforeTwoNotesAtOnceShowsBothHands) {
    // The notes lie 0.005 apart, yet they count as one chord: GetNextNotes returns both, and each
    // hand gets one.
    Start({MakeNote(3, 1), MakeNote(3.005f, 3)});
    StepToAudioTime(2);
    ASSERT_EQ(overlay->GetNextNotes().size(), 2u);
    context->OnGameRevive();
    EXPECT_TRUE(overlay->_handLeft->gameObject()->activeSelf());
    EXPECT_TRUE(overlay->_handRight->gameObject()->activeSelf());
    EXPECT_EQ(overlay->_handLeftAnimator->currentState(), GameplayFTUE::TapState);
    // Playing on takes the hands away.
    context->OnGamePlay();
    EXPECT_FALSE(overlay->_handLeft->gameObject()->activeSelf());
    EXPECT_FALSE(overlay->_handRight->gameObject()->activeSelf());
}

TEST_F(GameplayFTUEMatchTest, ARewindInTheDimRoundFailsItsPassAndTheSongRoundFollows) {
    Start({MakeNote(3, 1, "long", 0.5f)});
    StepToAudioTime(1);
    // The action stage opens the dim round, with the ready text standing until an instruction
    // replaces it.
    Meta("stage", "action");
    EXPECT_TRUE(overlay->IsInDimRound());
    EXPECT_EQ(Text(), GameplayFTUE::ReadyText);
    // A rewind marks the round as failed but does not end it. The text names the hold because the
    // next note is long.
    context->OnGameRewind();
    EXPECT_EQ(Text(), "Hold now");
    EXPECT_TRUE(overlay->IsInDimRound());
    // The countdown track's last node closes the round.
    auto countdown = std::make_shared<Rhythm::MetaLogic>("countdown");
    // With a single node, -1 is also the track's last value. The track is registered before the
    // value is sent, so it can be consulted when the overlay handles the notification.
    countdown->AddNode(2, 7, "-1");
    countdown->Calculate(std::nullopt);
    countdown->Update(2.5f);
    context->RegisterMetaLogic(countdown);
    Meta("countdown", "-1");
    EXPECT_TRUE(overlay->IsCompleted());
    EXPECT_FALSE(overlay->IsInDimRound());
    // The pass event is sent even for a failed round; the outcome is only in its round_status
    // parameter.
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"fn_s1_dim_round_show", "fn_s1_dim_round_pass",
                                                     "fn_s1_song_round_start"}));
    for (const auto& event : Sent()) {
        if (event.name != "fn_s1_dim_round_pass") continue;
        const auto status = std::find_if(event.params.begin(), event.params.end(),
                                         [](const auto& param) { return param.first == "round_status"; });
        // Stops the test here when the parameter is absent, since the next line dereferences the
        // iterator.
        ASSERT_NE(status, event.params.end());
        EXPECT_EQ(status->second, "fail");
    }

    // After the round a miss brings the overlay back, and play hides it again.
    context->OnGameRewind();
    EXPECT_TRUE(overlay->IsActive());
    EXPECT_FALSE(overlay->IsInDimRound());
    context->OnGamePlay();
    EXPECT_FALSE(overlay->IsActive());
}

TEST_F(GameplayFTUEMatchTest, ADestroyedOverlayHearsNothingMoreFromTheMatch) {
    Start({MakeNote(3, 1)});
    engine::GameObject::Destroy(overlay->gameObject());
    overlay = nullptr;
    // The destroyed overlay is gone after this frame, so the notifications below arrive with no
    // overlay left.
    Step();
    // Under the address sanitizer a handler left behind would read the freed overlay.
    Meta("countdown", "2");
    context->OnGameRewind();
    context->OnGameRevive();
    context->OnGamePlay();
    StepToAudioTime(1);
}

}  // namespace
