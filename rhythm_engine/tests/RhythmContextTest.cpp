#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "rhythm_engine/Rhythm/Core/IGameState.h"
#include "rhythm_engine/Rhythm/Core/IRhythmBehaviourPriority.h"
#include "rhythm_engine/Rhythm/Core/IScoreChange.h"
#include "rhythm_engine/tests/support/RhythmTestScene.h"

using namespace Rhythm;

namespace {

using engine::LogType;
using engine::testing::LogCapture;
using rhythm_test::MakeNote;

class RhythmContextTest : public rhythm_test::RhythmSceneTest {
protected:
    // Records the events of the game phases, by name, in the order they come.
    void RecordPhases() {
        // The address of the event list serves as owner, so RemoveSubscriber(&events) can take all
        // these handlers off at once.
        const void* owner = &events;
        // The name is captured by value because the handler outlives this call.
        auto record = [this](std::string name) { return [this, name] { events.push_back(name); }; };
        context->OnGamePrepare += engine::Delegate<>::Owned(owner, record("Prepare"), 1);
        context->OnGameReady += engine::Delegate<>::Owned(owner, record("Ready"), 2);
        context->OnGameNotReady += engine::Delegate<>::Owned(owner, record("NotReady"), 3);
        context->OnGameStart += engine::Delegate<>::Owned(owner, record("Start"), 4);
        context->OnGameStop += engine::Delegate<>::Owned(owner, record("Stop"), 5);
        context->OnViewSizeChange += engine::Delegate<>::Owned(owner, record("ViewSize"), 6);
        // State and progress handlers also write down their argument, so a wrong state text or
        // progress value fails the comparison too.
        context->OnGameStateChange += engine::Delegate<const std::string&>::Owned(
            owner, [this](const std::string& state) { events.push_back("State:" + state); });
        context->OnGameProgress += engine::Delegate<float>::Owned(
            owner, [this](float p) { events.push_back("Progress:" + std::to_string(p)); });
    }

    std::vector<std::string> events;
};

TEST_F(RhythmContextTest, PrepareRaisesItsEventsInOrder) {
    RecordPhases();
    game->ReloadSong(std::vector{MakeNote(5)});
    // A phase raises its own event before the matching state text. View size and a progress of
    // zero go out between the two phases, so a listener to Ready has already had both.
    EXPECT_EQ(events, (std::vector<std::string>{"Prepare", "State:GAME_PREPARE", "ViewSize",
                                                "Progress:0.000000", "Ready", "State:GAME_READY"}));
}

TEST_F(RhythmContextTest, EmptyChartIsNotReady) {
    LogCapture log;
    RecordPhases();
    // Preparation still begins for an empty chart, but it ends in NotReady without any view size
    // or progress event.
    game->ReloadSong(std::vector<std::shared_ptr<SongNote>>{});
    EXPECT_EQ(context->GameState(), GameEvent::GAME_NOT_READY);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Game Not Ready!"));
    EXPECT_EQ(events, (std::vector<std::string>{"Prepare", "State:GAME_PREPARE", "NotReady",
                                                "State:GAME_NOT_READY"}));
    EXPECT_TRUE(context->tileMap().empty());
}

TEST_F(RhythmContextTest, RefusesRepeatedAndEarlyStateCalls) {
    LogCapture log;
    int pauses = 0;
    context->OnGamePause += engine::Delegate<>::Owned(&pauses, [&pauses] { ++pauses; });

    // No song has been loaded, so there is nothing to stop: the call warns and the state stays
    // empty.
    context->StopGame();
    EXPECT_TRUE(log.Contains(LogType::Warning, "Is it too soon to StopGame?"));
    EXPECT_EQ(context->GameState(), "");

    game->ReloadSong(std::vector{MakeNote(5)});
    context->StartGame();
    context->PauseGame();
    // The second pause finds the state already set; it warns and raises no event, which leaves the
    // count at 1.
    context->PauseGame();
    EXPECT_EQ(pauses, 1);
    // Comparing the whole list also shows that loading, starting and the first pause gave no
    // warning.
    EXPECT_EQ(log.messages(LogType::Warning),
              (std::vector<std::string>{"Is it too soon to StopGame?", "Same state <GAME_PAUSE>"}));

    // A context with no game behind it: ResetGame has to return after its warning and create no
    // match data.
    RhythmContext orphan;
    orphan.ResetGame();
    EXPECT_TRUE(log.Contains(LogType::Warning, "ResetGame called but game is null"));
    EXPECT_EQ(orphan.matchData, nullptr);
}

TEST_F(RhythmContextTest, StartFromTheEndOrAgainStopsThenStartsFromZero) {
    // Covers a match that has ended and one still running; both must pass through Stop before they
    // start again.
    for (const bool ended : {true, false}) {
        game->ReloadSong(std::vector{MakeNote(5)});
        context->StartGame();
        Step(30);
        if (ended) context->EndGame();
        // Subscribing this late keeps the load and the first start out of the record, and clearing
        // drops what the round before left.
        events.clear();
        RecordPhases();
        context->StartGame();
        EXPECT_EQ(events, (std::vector<std::string>{"Stop", "State:GAME_STOP", "Start", "State:GAME_START"}))
            << ended;
        // The 30 steps moved the clock on, so zero here is the work of the restart.
        EXPECT_EQ(context->gameTime(), 0) << ended;
        EXPECT_TRUE(context->IsPlaying()) << ended;
        // Otherwise the handlers of this round would still be listening when the next one loads
        // its song and subscribes again.
        context->RemoveSubscriber(&events);
    }
}

TEST_F(RhythmContextTest, StartInEditModeKeepsTheClock) {
    game->ReloadSong(std::vector{MakeNote(5)});
    // Seeking is enough to enter edit mode; no separate switch is needed.
    context->SeekToGameTime(4);
    ASSERT_TRUE(context->IsEditMode());
    context->StartGame();
    // Unlike a restart from play, a start from edit mode goes on from where the editor left the
    // clock.
    EXPECT_EQ(context->gameTime(), 4);
    EXPECT_EQ(context->CurrentGameMode(), GameMode::Play);
    EXPECT_EQ(context->GameState(), GameEvent::GAME_START);
    Step();
    EXPECT_GT(context->gameTime(), 4);
}

TEST_F(RhythmContextTest, EditModeStopsPlayAndSeeksWithoutTheAudio) {
    Start({MakeNote(3)});
    ASSERT_TRUE(StepUntil([&] { return context->gameTime() >= 4.5f; }));
    ASSERT_TRUE(audio.playing);
    const auto tile = context->GetTileContext(0);
    // Set by hand, so that the return to None below can be seen as an effect of entering edit
    // mode.
    tile->SetStatus(TileStatus::Touching);
    // Drops the seeks made while starting, so the checks below see just those made after this
    // point.
    audio.seeks.clear();
    const void* owner = &events;
    context->OnGamePause += engine::Delegate<>::Owned(owner, [this] { events.push_back("Pause"); });
    context->OnGameModeChange += engine::Delegate<GameMode>::Owned(owner, [this](GameMode mode) {
        events.push_back(mode == GameMode::Edit ? "Mode:Edit" : "Mode:Play");
    });
    context->OnBeforeSeek +=
        engine::Delegate<float>::Owned(owner, [this](float) { events.push_back("Before"); });
    context->OnGameProgress +=
        engine::Delegate<float>::Owned(owner, [this](float) { events.push_back("Progress"); });
    context->OnAfterSeek +=
        engine::Delegate<float>::Owned(owner, [this](float) { events.push_back("After"); });

    // The match is paused before the mode change is announced, so mode listeners find it already
    // standing still.
    context->SwitchToEditMode();
    EXPECT_EQ(events, (std::vector<std::string>{"Pause", "Mode:Edit"}));
    EXPECT_FALSE(context->IsPlaying());
    EXPECT_FALSE(audio.playing);
    EXPECT_EQ(tile->Status(), TileStatus::None);

    events.clear();
    context->SeekToGameTime(6);
    // Ten frames in edit mode must neither move the clock from 6 nor raise another progress event.
    Step(10);
    EXPECT_EQ(events, (std::vector<std::string>{"Before", "Progress", "After"}));
    EXPECT_EQ(context->gameTime(), 6);
    // The seek by itself carries the tile to its end state, with no frames played in between.
    EXPECT_EQ(tile->Status(), TileStatus::End);
    // While editing the clock moves alone; the audio is not touched until play mode returns.
    EXPECT_TRUE(audio.seeks.empty());

    // Back in play mode the audio is put where the clock is; a started game stays paused.
    context->SwitchToPlayMode();
    EXPECT_EQ(context->CurrentGameMode(), GameMode::Play);
    // Exactly one seek, made on the way back to play mode.
    EXPECT_EQ(audio.seeks, std::vector<float>{context->audioSeekTime()});
    EXPECT_FALSE(context->IsPlaying());
    // The state text still says started although nothing is playing, so IsPlaying and GameState
    // answer different questions and cannot stand in for each other.
    EXPECT_EQ(context->GameState(), GameEvent::GAME_START);
}

TEST_F(RhythmContextTest, NoteDetailWarnsForANoteWithoutTile) {
    // The first note is near enough to have a tile as soon as the song is loaded; the one at 30 s
    // is not.
    game->ReloadSong(std::vector{MakeNote(0.5f), MakeNote(30, 2)});
    LogCapture log;
    const auto [near, nearTile] = context->GetNoteDetail(0);
    EXPECT_NE(near, nullptr);
    EXPECT_NE(nearTile, nullptr);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    const auto [far, farTile] = context->GetNoteDetail(1);
    // The note is returned even when it has no tile, so a caller has to check the two results
    // separately.
    EXPECT_EQ(far, context->songNotes()->GetNoteAt(1));
    EXPECT_EQ(farTile, nullptr);
    EXPECT_EQ(log.messages(LogType::Warning),
              std::vector<std::string>{"Invalid touch: TileContext not found <1>"});
}

TEST_F(RhythmContextTest, ShutdownKeepsOnlySeekProgressAndStateListeners) {
    int calls = 0;
    auto count = [&calls] { ++calls; };
    context->OnGameStart += engine::Delegate<>::Owned(&calls, count);
    context->OnTileSpawn += engine::Delegate<>::Owned(&calls, count);
    context->OnGameStateChange +=
        engine::Delegate<const std::string&>::Owned(&calls, [&](const std::string&) {});
    context->OnGameProgress += engine::Delegate<float>::Owned(&calls, [](float) {});
    context->OnBeforeSeek += engine::Delegate<float>::Owned(&calls, [](float) {});
    context->OnAfterSeek += engine::Delegate<float>::Owned(&calls, [](float) {});
    // Clears the phase and tile events but leaves the four that take part in seeking, progress and
    // state.
    context->Shutdown();
    EXPECT_TRUE(context->OnGameStart.empty());
    EXPECT_TRUE(context->OnTileSpawn.empty());
    // One listener was added to each of the four events, hence a total of 4.
    EXPECT_EQ(context->OnGameStateChange.count() + context->OnGameProgress.count() +
                  context->OnBeforeSeek.count() + context->OnAfterSeek.count(),
              4);
    // The links are cut on both sides: the context lets go of its game, and the config of the
    // context.
    EXPECT_EQ(context->game, nullptr);
    EXPECT_EQ(config->context, nullptr);
}

// Writes its priority into a list shared with the test when it is initialised, so the list shows
// the order of the Init calls.
class PrioritisedBehaviour : public RhythmBehaviour, public IRhythmBehaviourPriority {
public:
    PrioritisedBehaviour(std::shared_ptr<RhythmContext> context, int32_t priority,
                         std::vector<int32_t>& order)
        : RhythmBehaviour(std::move(context)), _priority(priority), _order(order) {}
    int32_t Priority() const override { return _priority; }
    void Init() override {
        RhythmBehaviour::Init();
        _order.push_back(_priority);
    }

private:
    int32_t _priority;
    // A reference to the test's own vector, which has to live as long as Init may still be called.
    std::vector<int32_t>& _order;
};

// Has no priority interface and writes 0 on Init. It takes in state and score changes through the
// two listener interfaces and keeps them for comparison.
class PlainBehaviour : public RhythmBehaviour, public IGameState, public IScoreChange {
public:
    PlainBehaviour(std::shared_ptr<RhythmContext> context, std::vector<int32_t>& order)
        : RhythmBehaviour(std::move(context)), _order(order) {}
    void Init() override {
        RhythmBehaviour::Init();
        _order.push_back(0);
    }
    void OnChangeState(const std::string& state) override { states.push_back(state); }
    void OnScoreChange(int32_t score) override { scores.push_back(score); }

    std::vector<std::string> states;
    std::vector<int32_t> scores;

private:
    std::vector<int32_t>& _order;
};

TEST_F(RhythmContextTest, InitialisesByDescendingPriorityAndLateOnesAtOnce) {
    // A new context is needed because views must register before initialisation for their
    // priorities to count.
    auto fresh = std::make_shared<RhythmContext>(config);
    std::vector<int32_t> order;
    engine::GameObject* object = engine::GameObject::Create("Views");
    // Added as 10, plain, 5 but initialised as 10, 5, plain: the order follows priority, and the
    // behaviour without one comes after both.
    object->AddComponent<PrioritisedBehaviour>(fresh, 10, order);
    object->AddComponent<PlainBehaviour>(fresh, order);
    object->AddComponent<PrioritisedBehaviour>(fresh, 5, order);
    object->AddComponent<rhythm_test::TestGame>(fresh);
    Step(3);
    EXPECT_TRUE(fresh->isInitialized());
    EXPECT_EQ(order, (std::vector<int32_t>{10, 5, 0}));

    LogCapture log;
    // Once initialisation is over there is no later round to wait for, so Init runs within
    // AddComponent, before another frame is stepped. Priority 7 no longer has a say.
    auto* late = object->AddComponent<PrioritisedBehaviour>(fresh, 7, order);
    EXPECT_EQ(order.back(), 7);
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "Registering PrioritisedBehaviour after initialization is complete."));
    const int32_t registered = fresh->registeredViewCount();
    // Registering the same view again leaves the count as it was, so no view is held twice.
    fresh->RegisterView(late);
    EXPECT_EQ(fresh->registeredViewCount(), registered);
    // This context was made by the test, so the test also shuts it down.
    fresh->Shutdown();
}

TEST_F(RhythmContextTest, SubscriptionsEndWithTheirComponent) {
    std::vector<int32_t> order;
    engine::GameObject* object = engine::GameObject::Create("View");
    auto* view = object->AddComponent<PlainBehaviour>(context, order);
    view->Init();
    // Subscribed by hand with the view as owner, next to those made through its interfaces; both
    // kinds have to go with the component.
    context->OnTileSpawn += engine::Delegate<>::Owned(view, [] {});
    context->matchData->AddScore(3);
    EXPECT_EQ(view->scores, (std::vector<int32_t>{3}));

    engine::Object::Destroy(object);
    // The frame lets the destruction be carried out before the lists are examined.
    Step();
    EXPECT_TRUE(context->OnGameStateChange.empty());
    EXPECT_TRUE(context->OnGameScoreChange.empty());
    EXPECT_TRUE(context->OnTileSpawn.empty());
    // These calls raise score and state events once more. A handler left behind would be run for a
    // component that is gone, so getting through them is itself part of the test.
    context->matchData->AddScore(3);
    game->ReloadSong(std::vector{MakeNote(5)});
}

TEST_F(RhythmContextTest, WarnsForComponentsWithoutContext) {
    LogCapture log;
    std::vector<int32_t> order;
    engine::GameObject* object = engine::GameObject::Create("Loose");
    // With a null context, both Init and the following frame must get by with warnings. One names
    // the object, the other the component's class.
    auto* loose = object->AddComponent<PlainBehaviour>(nullptr, order);
    loose->Init();
    Step();
    EXPECT_TRUE(log.Contains(LogType::Warning, "Invalid RhythmBehaviour: Loose"));
    EXPECT_TRUE(log.Contains(
        LogType::Warning,
        "[PlainBehaviour] Context is null at runtime. Make sure to assign it in the inspector or "
        "call Init()."));
}

}  // namespace
