/*
 * Checks how the score block turns score events into texts, visibility and a pulse. The fixture
 * builds the block with its labels and groups; after Init the tests fire events from two sources,
 * the rhythm context for the total score and the shared CVPEventSystem for spacebar, streak and
 * sequence. Stepping frames then shows what depends on time: the hold of a closed sequence and the
 * pulse of the streak.
 */
#include "match_flow/Gameplay/CVPScoreDisplay.h"

#include <gtest/gtest.h>

#include <memory>

#include "game_settings/Gameplay/GameConfig.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "platform/Core/GameObject.h"
#include "platform/Loop/Time.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Text.h"
#include "platform/UI/VisualState.h"
#include "platform/tests/support/EngineTest.h"
#include "rhythm_engine/Rhythm/Core/RhythmConfig.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace {

using MatchFlow::CVPScoreDisplay;

class CVPScoreDisplayTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = std::make_shared<Rhythm::RhythmContext>(std::make_shared<Rhythm::RhythmConfig>());
        engine::GameObject* object = engine::GameObject::Create("Score");
        // The object stays inactive while the component is added and its references are filled in,
        // so that it finds them all set when it is activated at the end.
        object->SetActive(false);
        display = object->AddComponent<CVPScoreDisplay>(context);
        display->_totalScoreText = Label("Total");
        display->_spacebarScoreText = Label("Spacebar");
        display->_streakText = Label("Streak");
        display->_sequenceScoreText = Label("Sequence");
        display->_streakCanvasGroup = Group("StreakGroup");
        display->_sequenceScoreCanvasGroup = Group("SequenceGroup");
        display->_scoreVisualState =
            engine::GameObject::Create("State")->AddComponent<engine::ui::VisualState>();
        display->_scoreVisualState->setStateNames({"ShowStreak", "HideStreak"});
        object->SetActive(true);
    }

    void TearDown() override {
        // The combo flag and the time scale are global and outlive a test. Restoring them here
        // rather than in the tests works even when an assertion ends a test early.
        GameSettings::GameConfig::ComboAtSpace = false;
        engine::Time::setTimeScale(1);
        EngineTest::TearDown();
    }

    static engine::ui::Text* Label(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::ui::Text>();
    }
    static engine::CanvasGroup* Group(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::CanvasGroup>();
    }

    std::shared_ptr<Rhythm::RhythmContext> context;
    CVPScoreDisplay* display = nullptr;
};

TEST_F(CVPScoreDisplayTest, ScoresShowGroupedAndEachEventIsHandledOnceAfterTwoInits) {
    display->Init();
    display->Init();
    context->OnGameScoreChange.Invoke(12345);
    Match::CVPEventSystem::Events().OnSpacebarScoreChange.Invoke(1500);
    EXPECT_EQ(display->_totalScoreText->text(), "12,345");
    EXPECT_EQ(display->_spacebarScoreText->text(), "1,500");
    // With a single subscription a closed sequence keeps its score on show.
    auto& events = Match::CVPEventSystem::Events();
    events.OnSequenceScoreChange.Invoke(45);
    // A score of 0 closes the sequence; the label goes on showing 45 instead of the 0 just
    // received.
    events.OnSequenceScoreChange.Invoke(0);
    EXPECT_EQ(display->_sequenceScoreText->text(), "45");
    EXPECT_EQ(display->_sequenceScoreCanvasGroup->alpha(), 1.0f);
}

TEST_F(CVPScoreDisplayTest, ClosedSequenceShowsItsScoreForOneSecondOfRealTime) {
    display->Init();
    auto& events = Match::CVPEventSystem::Events();
    events.OnSequenceScoreChange.Invoke(45);
    EXPECT_EQ(display->_sequenceScoreText->text(), "45");
    // A paused game does not hold the label longer.
    engine::Time::setTimeScale(0);
    events.OnSequenceScoreChange.Invoke(0);
    // 55 frames are about 0.92 s, so the label is still held. The 10 frames after the checks bring
    // it to 65, about 1.08 s, just past the second.
    Step(55);
    EXPECT_EQ(display->_sequenceScoreText->text(), "45");
    EXPECT_EQ(display->_sequenceScoreCanvasGroup->alpha(), 1.0f);
    Step(10);
    // The end of the hold both clears the text and hides the group.
    EXPECT_EQ(display->_sequenceScoreText->text(), "0");
    EXPECT_EQ(display->_sequenceScoreCanvasGroup->alpha(), 0.0f);
}

TEST_F(CVPScoreDisplayTest, StreakShowsWhileAboveZeroAndPulsesOnlyWhenItGrows) {
    display->Init();
    auto& events = Match::CVPEventSystem::Events();
    // Init alone hides the streak, before any event has arrived.
    EXPECT_EQ(display->_streakCanvasGroup->alpha(), 0.0f);
    events.OnSpacebarStreakChange.Invoke(1);
    EXPECT_EQ(display->_streakText->text(), "x1");
    EXPECT_EQ(display->_streakCanvasGroup->alpha(), 1.0f);
    Step(3);
    // Three frames in, the pulse must have changed the scale; by how much is left open.
    EXPECT_NE(display->_streakCanvasGroup->transform()->localScale(), engine::Vector3(1, 1, 1));
    events.OnSpacebarStreakChange.Invoke(2);
    EXPECT_EQ(display->_streakText->text(), "x2");
    // The second growth came three frames into the first pulse. A second later the scale and the
    // colour must be exactly back at their resting values, with nothing left over from the
    // interrupted pulse.
    Step(60);
    EXPECT_EQ(display->_streakCanvasGroup->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(display->_streakText->color(), engine::Color(1, 1, 1, 1));
    events.OnSpacebarStreakChange.Invoke(0);
    EXPECT_EQ(display->_streakCanvasGroup->alpha(), 0.0f);
    // A streak of 0 hides the group without rewriting its text, so the label keeps "x2".
    EXPECT_EQ(display->_streakText->text(), "x2");
    // The same three frames that showed a pulse after growth; after a drop the scale must still be
    // 1.
    Step(3);
    EXPECT_EQ(display->_streakCanvasGroup->transform()->localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(CVPScoreDisplayTest, ComboAtSpaceStartsWithTheStreakHidden) {
    for (const bool comboAtSpace : {false, true}) {
        GameSettings::GameConfig::ComboAtSpace = comboAtSpace;
        // The same block is set up again after the flag changes, so Init has to read the flag on
        // each call.
        display->Init();
        EXPECT_EQ(display->_scoreVisualState->stateName(), comboAtSpace ? "HideStreak" : "ShowStreak");
    }
}

TEST_F(CVPScoreDisplayTest, DestroyedBlockNoLongerListens) {
    display->Init();
    // The label sits on an object of its own, not under the block, so it can still be read once
    // the block is destroyed.
    engine::ui::Text* total = display->_totalScoreText.get();
    engine::Object::Destroy(display->gameObject());
    // A frame passes so that the destruction has been carried out before the events fire.
    Step();
    context->OnGameScoreChange.Invoke(10);
    Match::CVPEventSystem::Events().OnSequenceScoreChange.Invoke(5);
    // "0" is the text from before the events; a block still listening would have written "10".
    EXPECT_EQ(total->text(), "0");
}

}  // namespace
