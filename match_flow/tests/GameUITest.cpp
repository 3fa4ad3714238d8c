/*
 * Checks the match HUD by driving it with the events a running match would send. MakeUI builds a
 * display with a few widgets around a shared rhythm context; the tests add notes, invoke stage,
 * tile, score or rank events, step frames and read what the widgets show. Notes normally have to
 * be in the context before the UI is initialised, since the countdown and the accuracy total
 * depend on them. Tests that need other widgets build the HUD by hand in the same order: create it
 * inactive, assign the widgets, activate it, then call Init.
 */
#include "match_flow/Gameplay/GameUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Records/CVPGameData.h"
#include "match_flow/Gameplay/CVPRankingUI.h"
#include "match_flow/Gameplay/CVPScoreDisplay.h"
#include "match_flow/Gameplay/RankItem.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "platform/UI/VisualState.h"
#include "platform/tests/support/EngineTest.h"
#include "rhythm_engine/Rhythm/Core/ListSongNote.h"
#include "rhythm_engine/Rhythm/Core/RhythmConfig.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/SongNote.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"
#include "screens/UI/Common/SongCard.h"

namespace {

using MatchFlow::GameUI;

class GameUITest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto config = std::make_shared<Rhythm::RhythmConfig>();
        // Playable lanes are 1 to 3, so notes on lane 0 or 4 lie outside them.
        config->nLanes = 3;
        context = std::make_shared<Rhythm::RhythmContext>(config);
        context->audioDuration = 60;
    }

    // Writes straight into the context's note list and skips GenerateNotes, so no filtering takes
    // place unless a test asks for it.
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
        // The object stays inactive while the widgets are assigned, so the component first becomes
        // active with its fields in place. Activating it earlier would let it start up with null
        // widgets.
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

    // Sixty frames make one second. Rounding matters because a product such as 5.9 * 60 may land
    // just under 354, and plain truncation would then lose a frame.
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
    // The reference note is at 12 s, so the countdown ends at 10 s and its four one-second steps
    // start at 6 s. At 5.9 s nothing shows yet.
    AddNote(12, 2);
    MakeUI();
    context->OnMetaChanged.Invoke(std::string("stage"), std::string("intro"));
    StepSeconds(5.9f);
    EXPECT_EQ(Shown(), "");
    const char* const steps[] = {"3", "2", "1", "Dance"};
    for (const char* step : steps) {
        // Looks a quarter second further on, inside the step: at 6.15 s for "3", then 7.15, 8.15
        // and 9.15 s. The remaining 0.75 s completes the second and keeps the checks away from the
        // changeover.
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
    // With the first note at 7.5 s there is room for one step, so the widget opens directly on
    // "Dance" and is hidden again by 1.1 s. At 5.9 s no step fits and it stays hidden.
    for (const Case& c : {Case{7.5f, "Dance"}, Case{5.9f, ""}}) {
        SCOPED_TRACE(c.firstNote);
        // Both rounds share the fixture's context, so the first note of the previous round has to
        // go or it would remain the reference.
        context->songNotes()->notes.clear();
        AddNote(c.firstNote, 1);
        GameUI* ui = MakeUI();
        context->OnMetaChanged.Invoke(std::string("stage"), std::string("intro"));
        StepSeconds(0.1f);
        EXPECT_EQ(Shown(), c.shownAtOnce);
        StepSeconds(1.0f);
        EXPECT_EQ(Shown(), "");
        // The old display listens to the same context. It is destroyed, and a frame is run to
        // complete that, so that it does not answer the next round's intro event.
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
    // At 11 s the timeline is inside the show time that began at 10 s, and the stage that follows
    // is the outro. There is no further action to count down to.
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
    // The same tile is reported three times and counts three times: touch events are counted, not
    // distinct tiles. Against eight notes that is 3 / 8 = 37.5%.
    for (int i = 0; i < 3; ++i)
        context->OnTileStatusChange.Invoke(tile);
    EXPECT_EQ(ui->hitTiles(), 3);
    EXPECT_EQ(accuracy->text(), "Accuracy: 37.5%");
}

TEST_F(GameUITest, NotesTheMatchCannotPlayAreLeftOutOfTheAccuracy) {
    // Four notes on the lanes and two meta notes off them, as a tutorial chart carries its countdown.
    for (int i = 0; i < 4; ++i)
        AddNote(10 + static_cast<float>(i), 1);
    AddNote(9, 0);
    AddNote(9.5f, 0);
    // Without a tile pool every type plays.
    context->config()->tilePoolGroup = nullptr;
    // Has to run before the UI is made, because the total is taken from the notes that can be
    // played. Of six notes four remain, and four touches reach 100%; counting the two notes on
    // lane 0 would stop it at 66.7%.
    context->GenerateNotes();
    GameUI* ui = MakeUI();
    EXPECT_EQ(ui->totalTiles(), 4);
    Rhythm::TileContext tile(0, context->songNotes()->notes[0], nullptr);
    tile.SetStatus(Rhythm::TileStatus::Touching);
    for (int i = 0; i < 4; ++i)
        context->OnTileStatusChange.Invoke(tile);
    EXPECT_EQ(accuracy->text(), "Accuracy: 100.0%");
}

// With no notes the total is 0 and a percentage would divide by it, so a touch leaves the label as
// it was.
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
    // The first press runs the callback and hides the button. The second press finds nothing left
    // to run, so a quick double tap cannot end the outro twice.
    ui->OnSkipButtonClicked();
    ui->OnSkipButtonClicked();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(skip->gameObject()->activeSelf());
}

TEST_F(GameUITest, TitleCardShowsSixSecondsIntoTheIntroAndGoesOnAction) {
    engine::GameObject* hud = engine::GameObject::Create("GameUI");
    hud->SetActive(false);
    GameUI* ui = hud->AddComponent<GameUI>(context);
    auto* card = engine::GameObject::Create("SongCard")->AddComponent<Screens::SongCard>();
    card->_title = engine::GameObject::Create("Title")->AddComponent<engine::ui::Text>();
    auto data = std::make_shared<Match::CVPGameData>();
    data->SongTitle = "Night Drive";
    ui->_songCard = card;
    ui->_gameData = data;
    hud->SetActive(true);
    ui->Init();
    EXPECT_FALSE(card->gameObject()->activeSelf());
    // The title is filled in during Init while the card is still hidden, so the text is ready
    // before the card appears.
    EXPECT_EQ(card->_title->text(), "Song: Night Drive");

    context->OnMetaChanged.Invoke(std::string("stage"), std::string("intro"));
    // The card is up from 6 s to 12 s after the intro begins. The checks sit 0.1 s on either side
    // of both moments: 5.9, 6.1, 11.9 and 12.1 s.
    StepSeconds(5.9f);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    StepSeconds(5.8f);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(card->gameObject()->activeSelf());

    // A new intro, then the action starts while the card shows: it fades out at once.
    context->OnMetaChanged.Invoke(std::string("stage"), std::string("intro"));
    StepSeconds(7);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    context->OnMetaChanged.Invoke(std::string("stage"), std::string("action"));
    // The fade is over within 2.1 s, about 9.1 s after the intro began, well before the 12 s at
    // which the card would have gone by itself.
    StepSeconds(2.1f);
    EXPECT_FALSE(ui->IsShowingTitleCard());
    EXPECT_FALSE(card->gameObject()->activeSelf());

    // The action starting before the card shows keeps it from showing at all.
    context->OnMetaChanged.Invoke(std::string("stage"), std::string("intro"));
    StepSeconds(3);
    context->OnMetaChanged.Invoke(std::string("stage"), std::string("action"));
    StepSeconds(10);
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

TEST_F(GameUITest, OutroBannerGrowsInThenPulsesEndlessly) {
    GameUI* ui = MakeUI();
    // The fixture assigns no banner, so this call has to create one before the outro event can
    // show it.
    ui->CreateMissingWidgets();
    engine::ui::Image* banner = ui->_textFinish.get();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    context->OnMetaChanged.Invoke(std::string("stage"), std::string("outro"));
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    // These values are read before any frame has run: the banner is active at once, but starts
    // fully transparent and at 0.7 of its size.
    EXPECT_EQ(banner->color().a, 0.0f);
    EXPECT_EQ(banner->transform()->localScale().x, 0.7f);
    // The small overshoot peaks near 1.01, well below the default's 1.03.
    float peak = 0;
    // Follows 72 frames, or 1.2 s, and keeps the largest scale. The overshoot lies between frames
    // the final value would not reveal, so it has to be sampled all the way.
    for (int frame = 0; frame < 72; ++frame) {
        Step();
        peak = std::max(peak, banner->transform()->localScale().x);
    }
    EXPECT_GT(peak, 1.0f);
    EXPECT_LT(peak, 1.02f);
    EXPECT_NEAR(banner->color().a, 1.0f, 1e-4f);
    // One pulse takes 1.6 s: 0.8 s up to 1.05 and 0.8 s back to 1. The 8 s at the end are five
    // whole pulses, so the scale must be back at 1.
    StepSeconds(0.8f);
    EXPECT_NEAR(banner->transform()->localScale().x, 1.05f, 1e-3f);
    StepSeconds(0.8f);
    EXPECT_NEAR(banner->transform()->localScale().x, 1.0f, 1e-3f);
    StepSeconds(8);
    EXPECT_NEAR(banner->transform()->localScale().x, 1.0f, 1e-3f);
}

TEST_F(GameUITest, OwnsTheScoreBlockAndTheLeaderboard) {
    engine::Prefabs::Register("GameUITestRow", [](engine::GameObject& row) {
        row.AddComponent<MatchFlow::RankItem>()->_nameText = row.AddComponent<engine::ui::Text>();
    });
    engine::GameObject* hud = engine::GameObject::Create("GameUI");
    hud->SetActive(false);
    GameUI* ui = hud->AddComponent<GameUI>(context);
    auto* display = engine::GameObject::Create("Score")->AddComponent<MatchFlow::CVPScoreDisplay>(context);
    display->_sequenceScoreText = engine::GameObject::Create("Sequence")->AddComponent<engine::ui::Text>();
    auto* ranking = engine::GameObject::Create("Ranking")->AddComponent<MatchFlow::CVPRankingUI>();
    ranking->_rankingContainer = engine::GameObject::Create("Rows")->transform();
    ranking->_rankItemTemplate = engine::Prefab("GameUITestRow");
    ui->_scoreDisplay = display;
    ui->_rankingUI = ranking;
    hud->SetActive(true);
    // The context initialises the block as a behaviour of its own, and the HUD does too.
    display->Init();
    ui->Init();

    auto& events = Match::CVPEventSystem::Events();
    // A sequence score of 0 does not overwrite the label, so the last sequence stays readable
    // after it ends.
    events.OnSequenceScoreChange.Invoke(45);
    events.OnSequenceScoreChange.Invoke(0);
    EXPECT_EQ(display->_sequenceScoreText->text(), "45");

    Match::RankData you;
    you.Rank = 1;
    you.PlayerName = "You";
    you.IsPlayer = true;
    Match::RankData bot;
    bot.Rank = 2;
    bot.PlayerName = "Bot";
    const std::vector<Match::RankData> rankings{you, bot};
    events.OnRankChange.Invoke(rankings);
    // One row is made per ranking entry, in the order given, so row 1 belongs to the bot in second
    // place.
    ASSERT_EQ(ranking->rankItems().size(), 2u);
    EXPECT_EQ(ranking->rankItems()[1]->_nameText->text(), "Bot");

    ui->SetScoreDisplayActive(false);
    ui->SetRankingSystemActive(false);
    EXPECT_FALSE(display->gameObject()->activeSelf());
    EXPECT_FALSE(ranking->gameObject()->activeSelf());
    // Hiding is reversible: the leaderboard's object is switched off and on, not destroyed.
    ui->SetRankingSystemActive(true);
    EXPECT_TRUE(ranking->gameObject()->activeSelf());
    engine::Object::Destroy(hud);
    Step();
    engine::Prefabs::Unregister("GameUITestRow");
}

}  // namespace
