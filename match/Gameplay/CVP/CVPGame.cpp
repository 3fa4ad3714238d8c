/*
 * Drives a match scene by tying the signals of the rhythm context and the event hub to the stage
 * tracker, the miss handling and the bots. Awake subscribes, OnDestroy removes the same handlers,
 * and Update copies the debug panel's autoplay switch before the base class runs its frame. A
 * missed tile may hide the rest of its stage: tiles already on screen are marked missed at once,
 * and the stage's notes go into a skip list that the spawn handler checks. A spawned tile with a
 * view also starts a coroutine that rolls the bots' hits.
 */
#include "match/Gameplay/CVP/CVPGame.h"

#include <algorithm>
#include <exception>

#include "game_settings/Gameplay/GameConfig.h"
#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "match/Bot/BotScoreManager.h"
#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVPGamePerformance.h"
#include "match/Records/CVPGameData.h"
#include "platform/Async/Waits.h"
#include "rhythm_engine/Pool/ITemplatePool.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"

namespace Match {

CVPGame::CVPGame(std::shared_ptr<Rhythm::RhythmContext> context) : CV3RhythmGame(std::move(context)) {}

CVPGame::CVPGame(std::shared_ptr<Rhythm::RhythmContext> context, std::shared_ptr<CVPGameData> gameData)
    : CV3RhythmGame(std::move(context)), _gameData(std::move(gameData)) {}

// Without a context the subscriptions are skipped, but the prewarm and the performance hook still
// run.
void CVPGame::Awake() {
    CV3RhythmGame::Awake();
    if (Rhythm::RhythmContext* rhythm = context()) {
        rhythm->OnMetaChanged +=
            engine::Delegate<const std::string&, const std::string&>(this, &CVPGame::HandleMetaChanged);
        rhythm->OnTileStatusChange +=
            engine::Delegate<Rhythm::TileContext&>(this, &CVPGame::HandleMatchTileStatus);
        CVPEventSystem& events = Events();
        events.OnTileSpawn += engine::Delegate<Rhythm::TileContext&>(this, &CVPGame::HandleTileSpawnSkip);
        events.OnTileSpawn += engine::Delegate<Rhythm::TileContext&>(this, &CVPGame::HandleTileSpawnBot);
        // A starting value: SyncAutoPlay overwrites it in the first frame in which the debug
        // panel's data exists and disagrees.
        rhythm->isAutoPlay = GameSettings::GameConfig::IsAutoPlay;
    }
    PrewarmJIT();
    CVPGamePerformance::OnGameStart();
}

void CVPGame::OnDestroy() {
    if (Rhythm::RhythmContext* rhythm = context()) {
        rhythm->Shutdown();
        rhythm->OnMetaChanged -=
            engine::Delegate<const std::string&, const std::string&>(this, &CVPGame::HandleMetaChanged);
        rhythm->OnTileStatusChange -=
            engine::Delegate<Rhythm::TileContext&>(this, &CVPGame::HandleMatchTileStatus);
    }
    // The hub outlives the scene, with or without a context.
    CVPEventSystem& events = Events();
    events.OnTileSpawn -= engine::Delegate<Rhythm::TileContext&>(this, &CVPGame::HandleTileSpawnSkip);
    events.OnTileSpawn -= engine::Delegate<Rhythm::TileContext&>(this, &CVPGame::HandleTileSpawnBot);
    CV3RhythmGame::OnDestroy();
    CVPGamePerformance::OnGameEnd();
}

void CVPGame::Update() {
    SyncAutoPlay();
    CV3RhythmGame::Update();
}

void CVPGame::SyncAutoPlay() {
    if (DevDeck2::IsNull()) return;
    const auto& gmData = DevDeck2::Instance()->gmData;
    Rhythm::RhythmContext* rhythm = context();
    // Equal values leave here, so the line below is logged once per change and not once per frame.
    if (!gmData || !rhythm || rhythm->isAutoPlay == gmData->isAutoPlay) return;
    rhythm->isAutoPlay = gmData->isAutoPlay;
    engine::Debug::LogError(fmt::format("isAutoPlay: {}", rhythm->isAutoPlay ? "True" : "False"));
}

bool CVPGame::IsFirstTimeTutorial() const {
    return _gameData && _gameData->IsFirstTimeTutorial;
}

void CVPGame::HandleMissedTile(Rhythm::TileContext& tile) {
    if (!IsFirstTimeTutorial()) return;
    DieNote(tile.note);
    // Raised by hand after the note has died. The event comes back through HandleMatchTileStatus,
    // where the tutorial check in ClearActiveTilesInMetaNoteRange keeps this miss from hiding the
    // stage.
    if (Rhythm::RhythmContext* rhythm = context()) rhythm->OnTileStatusChange(tile);
}

void CVPGame::HandleMetaChanged(const std::string& key, const std::string& value) {
    const Rhythm::RhythmContext* rhythm = context();
    if (!rhythm || !rhythm->GetMetaLogic(key)) return;
    _stage.OnMetaChanged(key, value, matchData().get());
}

void CVPGame::HandleMatchTileStatus(Rhythm::TileContext& tile) {
    if (!context()) return;
    // The tracker takes this tile's outcome first, because the clearing below raises further
    // status events for other tiles.
    _stage.OnTileStatusChange(tile, matchData().get());
    if (tile.Status() == Rhythm::TileStatus::Missed) ClearActiveTilesInMetaNoteRange(tile);
}

void CVPGame::ClearActiveTilesInMetaNoteRange(Rhythm::TileContext& /*tile*/) {
    if (IsFirstTimeTutorial()) return;
    if (!GameSettings::RemoteConfigDocument::FirebaseConfig.gameplay_config.hide_after_miss) return;
    Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) return;
    const auto stage = CVPExtensions::CurrentStageMeta(*rhythm);
    if (!stage) return;
    const float begin = stage->time;
    const float end = stage->endTime();

    // Collected before anything is hidden, since a hide runs handlers that could change the tile
    // map during the walk. The shared pointers keep the tiles alive until the second loop ends.
    std::vector<std::shared_ptr<Rhythm::TileContext>> collected;
    for (const auto& [index, live] : rhythm->tileMap()) {
        const Rhythm::TileStatus status = live->Status();
        if (!live->hasView() || status == Rhythm::TileStatus::End || status == Rhythm::TileStatus::Missed)
            continue;
        if (live->note && live->note->time <= end) collected.push_back(live);
    }
    // Each hide raises the status event, which re-enters this step for the tiles still left.
    for (const auto& live : collected) {
        // The status is checked again because nested runs get ahead of this loop. With tiles A, B
        // and C on screen, hiding A re-enters and hides B, which re-enters and hides C; back here
        // B and C are already Missed and are not counted twice. The nesting ends because a Missed
        // tile is not collected again.
        if (live->hasView() && live->Status() != Rhythm::TileStatus::Missed) ClearTileActivation(*live);
    }
    MarkFutureTilesToSkip(begin, end);
}

void CVPGame::ClearTileActivation(Rhythm::TileContext& tile) {
    tile.SetStatus(Rhythm::TileStatus::Missed);
    const Rhythm::RhythmContext* rhythm = context();
    if (rhythm && rhythm->matchData) rhythm->matchData->OnTileMissed(tile);
    // The status event has marked a spacebar outcome already; the stage tracker keeps that flag.
}

// Rebuilds the list from nothing, so nested calls for the same stage end with the same content.
// For a stage from 10 to 20 with notes at 12, 14 (type "perfect") and 16, the notes at 12 and 14
// are listed and the one at 16 still plays. Both ends of the range are inclusive.
void CVPGame::MarkFutureTilesToSkip(float beginTime, float endTime) {
    _skippedTileIndices.clear();
    const Rhythm::RhythmContext* rhythm = context();
    if (!rhythm || !rhythm->songNotes()) return;
    for (const auto& note : rhythm->songNotes()->notes) {
        if (!note || note->time < beginTime || note->time > endTime) continue;
        if (!ShouldSkipTile(*note)) _skippedTileIndices.push_back(note);
        if (note->type == "perfect") break;
    }
}

// Compares notes by address, not by time or lane, so two notes at the same moment stay distinct.
// This works as long as a tile points at the song's own note object and not at a copy.
bool CVPGame::ShouldSkipTile(const Rhythm::SongNote& note) const {
    return std::any_of(
        _skippedTileIndices.begin(), _skippedTileIndices.end(),
        [&note](const std::shared_ptr<Rhythm::SongNote>& skipped) { return skipped.get() == &note; });
}

void CVPGame::HandleTileSpawnSkip(Rhythm::TileContext& tile) {
    // A tile that already has a status is left alone, so its outcome is not overwritten by a miss.
    if (tile.Status() != Rhythm::TileStatus::None || !tile.hasView() || !tile.note) return;
    if (ShouldSkipTile(*tile.note)) ClearTileActivation(tile);
}

void CVPGame::HandleTileSpawnBot(Rhythm::TileContext& tile) {
    if (!tile.hasView()) return;
    const auto data = matchData();
    if (!data || !data->BotScoreManager()) return;
    // The shared pointer keeps the tile alive through the wait, even if the tile map drops it in
    // the meantime.
    StartCoroutine([this, shared = tile.shared_from_this()] { return SimulateBotHit(shared); });
}

engine::Task<void> CVPGame::SimulateBotHit(std::shared_ptr<Rhythm::TileContext> tile) {
    const Rhythm::RhythmContext* rhythm = context();
    if (!rhythm || !tile || !tile->note) co_return;
    // Measured at the spawn; this part runs inside the starter's call.
    const float wait = tile->note->time - rhythm->audioTime() - 0.1f;
    // A note at 12.0 s spawned at audio time 10.5 s waits 1.4 s. The value is not measured again
    // after the wait. A tile spawned less than 0.1 s ahead still waits for one frame, so its roll
    // does not run inside the spawn event.
    if (wait > 0) {
        co_await engine::Delay(wait);
    } else {
        co_await engine::NextFrame();
    }
    // Fetched anew after the wait, because the match data or its bots may have gone since the
    // spawn.
    if (const auto data = matchData(); data && data->BotScoreManager())
        data->BotScoreManager()->SimulateBotHit(*tile);
}

void CVPGame::PrewarmJIT() {
    // A standard exception here costs a warning and nothing more: Awake goes on to the performance
    // hook.
    try {
        RunPrewarm();
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("JIT prewarming completed with exceptions (expected): ") +
                                  error.what());
    }
}

// Runs the per-tile calculations once on a made-up note and drops the results. The tile is not
// entered in the context's tile map here.
void CVPGame::RunPrewarm() {
    auto note = std::make_shared<Rhythm::SongNote>();
    note->type = "default";
    note->time = 0;
    note->lane = 1;
    Rhythm::SongData::Control control;
    control.time = 0.5f;
    control.lane = 1;
    note->controls.push_back(control);
    Rhythm::RhythmContext* rhythm = context();
    auto tile = std::make_shared<Rhythm::TileContext>(0, note, rhythm);
    tile->SetTileData(std::make_shared<CV3TileData>());

    if (rhythm) {
        rhythm->GetTimeDistanceToNote(*note);
        rhythm->GetDistanceAtTime(0);
    }
    if (const auto settings = config()) {
        settings->GetY(0);
        settings->GetX(settings->GetLaneOffsetFromCenter1N(1));
        settings->GetPerfectTolerance(0.0f, nullptr);
        settings->IsTileTouchable(*tile);
    }
    if (rhythm && rhythm->matchData) rhythm->matchData->CalculateScore(*tile);
    tile->CalculateAutoProgress();
    tile->FillingProgress();
    const Rhythm::ITemplatePool* pool = rhythm ? rhythm->templatePool.get() : nullptr;
    // A view is taken from the pool when it is ready, and given back at once.
    if (pool && pool->IsReady()) {
        tile->AttachView();
        tile->RemoveView();
    }
}

}  // namespace Match
