#include "match_flow/Gameplay/GameUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "platform/Core/GameObject.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"
#include "platform/UI/VisualState.h"
#include "platform/tests/support/EngineTest.h"
#include "rhythm_engine/Rhythm/Core/ListSongNote.h"
#include "rhythm_engine/Rhythm/Core/RhythmConfig.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/SongNote.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"

namespace {

using MatchFlow::GameUI;

class GameUITest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto config = std::make_shared<Rhythm::RhythmConfig>();
        config->nLanes = 3;
        context = std::make_shared<Rhythm::RhythmContext>(config);
        context->audioDuration = 60;
    }

    void AddNote(float time, int32_t lane) {
        auto note = std::make_shared<Rhythm::SongNote>();
        note->time = time;
        note->lane = lane;
        context->songNotes()->notes.push_back(note);
    }

    // A display with a countdown widget, an accuracy label and a skip button, initialised like the
    // context does it.
    GameUI* MakeUI() {
        engine::GameObject* hud = engine::GameObject::Create("GameUI");
        hud->SetActive(false);
        engine::GameObject* widget = engine::GameObject::Create("Countdown");
        countdown = widget->AddComponent<engine::ui::VisualState>();
        countdown->setStateNames({"3", "2", "1", "Dance"});
        accuracy = engine::GameObject::Create("Accuracy")->AddComponent<engine::ui::Text>();
        skip = engine::GameObject::Create("Skip")->AddComponent<engine::ui::Button>();
        GameUI* ui = hud->AddComponent<GameUI>(context);
        ui->_countdownTimer = countdown;
        ui->_accuracyText = accuracy;
        ui->_skipButton = skip;
        hud->SetActive(true);
        ui->Init();
        return ui;
    }

    // What the widget shows: its state, or nothing while hidden.
    std::string Shown() const {
        return countdown->gameObject()->activeSelf() ? countdown->stateName() : std::string();
    }

    static void StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }

    std::shared_ptr<Rhythm::RhythmContext> context;
    engine::ui::VisualState* countdown = nullptr;
    engine::ui::Text* accuracy = nullptr;
    engine::ui::Button* skip = nullptr;
};

TEST_F(GameUITest, StartCountdownEndsTwoSecondsBeforeTheFirstNoteInItsLanes) {
    // A note outside the lanes is never the reference.
    AddNote(1, 0);
    AddNote(2, 4);
    AddNote(12, 2);
    MakeUI();
    context->OnMetaChanged.Invoke(std::string("stage"), std::string("intro"));
    StepSeconds(5.9f);
    EXPECT_EQ(Shown(), "");
    const char* const steps[] = {"3", "2", "1", "Dance"};
    for (const char* step : steps) {
        StepSeconds(0.25f);
        EXPECT_EQ(Shown(), step);
        StepSeconds(0.75f);
    }
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(), "");
}

TEST_F(GameUITest, ShortLeadsCountOnlyTheStepsThatFitOrNone) {
    struct Case {
        float firstNote;
        const char* shownAtOnce;
    };
    for (const Case& c : {Case{7.5f, "Dance"}, Case{5.9f, ""}}) {
        SCOPED_TRACE(c.firstNote);
        context->songNotes()->notes.clear();
        AddNote(c.firstNote, 1);
        GameUI* ui = MakeUI();
        context->OnMetaChanged.Invoke(std::string("stage"), std::string("intro"));
        StepSeconds(0.1f);
        EXPECT_EQ(Shown(), c.shownAtOnce);
        StepSeconds(1.0f);
        EXPECT_EQ(Shown(), "");
        engine::Object::Destroy(ui->gameObject());
        Step();
    }
}

TEST_F(GameUITest, ShowTimeBeforeTheOutroGetsNoCountdown) {
    AddNote(1, 1);
    auto stage = std::make_shared<Rhythm::MetaLogic>("stage");
    stage->AddNode(0, 0, "intro");
    stage->AddNode(10, 1, "showtime");
    stage->AddNode(20, 2, "outro");
    stage->Calculate(30.0f);
    stage->Update(11);
    context->gameMetas["stage"] = stage;
    GameUI* ui = MakeUI();
    Match::CVPEventSystem::Events().OnStartShowTime.Invoke();
    EXPECT_FALSE(ui->IsCountingDown());
}

TEST_F(GameUITest, AccuracyCountsTouchedTilesOfAllNotes) {
    for (int i = 0; i < 8; ++i)
        AddNote(10 + static_cast<float>(i), 1);
    GameUI* ui = MakeUI();
    Rhythm::TileContext tile(0, context->songNotes()->notes[0], nullptr);
    tile.SetStatus(Rhythm::TileStatus::Touching);
    for (int i = 0; i < 3; ++i)
        context->OnTileStatusChange.Invoke(tile);
    EXPECT_EQ(ui->hitTiles(), 3);
    EXPECT_EQ(accuracy->text(), "Accuracy: 37.5%");
}

TEST_F(GameUITest, AccuracyIsNeverWrittenWithoutNotes) {
    MakeUI();
    Rhythm::TileContext tile(0, std::make_shared<Rhythm::SongNote>(), nullptr);
    tile.SetStatus(Rhythm::TileStatus::Touching);
    context->OnTileStatusChange.Invoke(tile);
    EXPECT_EQ(accuracy->text(), "");
}

TEST_F(GameUITest, SkipPressedTwiceRunsTheCallbackOnce) {
    GameUI* ui = MakeUI();
    int calls = 0;
    ui->ShowSkipButton([&calls] { ++calls; });
    EXPECT_TRUE(skip->gameObject()->activeSelf());
    ui->OnSkipButtonClicked();
    ui->OnSkipButtonClicked();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(skip->gameObject()->activeSelf());
}

}  // namespace
