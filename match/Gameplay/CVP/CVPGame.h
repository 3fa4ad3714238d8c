#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match/Gameplay/CVP/CV3RhythmGame.h"
#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "match/Gameplay/CVP/CVPMatchData.h"
#include "match/Gameplay/CVP/CVPStageTracker.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"

namespace Match {

class CVPGameData;

// The match driver against two bots: follows the "stage" meta for show time and performance, hides the
// rest of a stage after a miss when the remote switch asks for it, starts one bot roll per spawned tile,
// lets a miss kill the note only in the first-time tutorial and follows the debug panel's autoplay switch.
class CVPGame : public CV3RhythmGame<CVPGameConfig, CVPMatchData> {
public:
    CVPGame() = default;
    explicit CVPGame(std::shared_ptr<Rhythm::RhythmContext> context);
    CVPGame(std::shared_ptr<Rhythm::RhythmContext> context, std::shared_ptr<CVPGameData> gameData);

    // Set where the editor would, before the component wakes.
    const std::shared_ptr<CVPGameData>& GameData() const { return _gameData; }
    void SetGameData(std::shared_ptr<CVPGameData> gameData) { _gameData = std::move(gameData); }
    static CVPEventSystem& Events() { return CVPEventSystem::Events(); }

    bool IsInShowTime() const { return _stage.IsInShowTime(); }
    bool IsInPerformance() const { return _stage.IsInPerformance(); }
    bool HasPerfectTileTappedInCurrentBar() const { return _stage.HasPerfectTileTappedInCurrentBar(); }
    const std::vector<std::shared_ptr<Rhythm::SongNote>>& SkippedTileIndices() const {
        return _skippedTileIndices;
    }

    // Only the first-time tutorial stops the song on a miss.
    void HandleMissedTile(Rhythm::TileContext& tile) override;

    // Hide after miss: the tiles of the current stage on screen count as missed at once, the stage's notes
    // up to its first spacebar note as they spawn.
    void ClearActiveTilesInMetaNoteRange(Rhythm::TileContext& tile);
    void ClearTileActivation(Rhythm::TileContext& tile);
    void MarkFutureTilesToSkip(float beginTime, float endTime);
    bool ShouldSkipTile(const Rhythm::SongNote& note) const;

    // Waits until 0.1 s before the note, in scaled frame time, then rolls every bot's hit on the tile.
    engine::Task<void> SimulateBotHit(std::shared_ptr<Rhythm::TileContext> tile);
    // Takes first-use costs out of the first frames; nothing is scored.
    void PrewarmJIT();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void HandleMetaChanged(const std::string& key, const std::string& value);
    void HandleMatchTileStatus(Rhythm::TileContext& tile);
    void HandleTileSpawnSkip(Rhythm::TileContext& tile);
    void HandleTileSpawnBot(Rhythm::TileContext& tile);
    void SyncAutoPlay();
    bool IsFirstTimeTutorial() const;
    void RunPrewarm();

    std::shared_ptr<CVPGameData> _gameData;
    // Show time, performance and the spacebar outcomes between two stage changes.
    CVPStageTracker _stage;
    std::vector<std::shared_ptr<Rhythm::SongNote>> _skippedTileIndices;
};

}  // namespace Match
