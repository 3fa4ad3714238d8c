#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game_settings/Gameplay/GameConfig.h"
#include "match/Records/RankData.h"
#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Rhythm {
class TileContext;
}  // namespace Rhythm

namespace Match {
class BotScoreHitData;
class CVPGameData;
}  // namespace Match

namespace MatchFlow {

class DanceController;
class RankingPositionManager;

// The stage's director: creates the dancers of the match and turns the match's events (hits, misses, show
// time, tempo and style changes, rankings, the outro) into their dance phases and ranking spots.
class PerformanceCoordinator : public Rhythm::RhythmBehaviour {
public:
    explicit PerformanceCoordinator(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    // The coordinator of the loaded gameplay scene, or none.
    static PerformanceCoordinator* Instance() { return _instance; }

    // Scene settings.
    engine::Ref<DanceController> _danceController;
    // Element i belongs to bot i (ranking index i + 1).
    std::vector<engine::Ref<DanceController>> _npcDanceControllers;
    std::shared_ptr<Match::CVPGameData> _gameData;
    engine::Ref<RankingPositionManager> _rankingPositionManager;
    // Stored by the game screen; not read here.
    GameSettings::GameConfig Config;

    void Init() override;

    void OnTileStatusChange(Rhythm::TileContext& tile);
    void OnTileMissed(Rhythm::TileContext& tile);
    void StartShowTime();
    void StopShowTime();
    void OnMetaChanged(const std::string& key, const std::string& value);
    void OnRankChange(const std::vector<Match::RankData>& rankings);
    void OnBotScoreHit(const Match::BotScoreHitData& data);

    engine::GameObject* CreateDancerObject(int32_t index);
    void InitializeRankingPositionManager();

    bool hasOutro() const { return _hasOutro; }

protected:
    void Awake() override;
    void OnDestroy() override;
    // The match's ranking now, first place first; empty without match data.
    virtual std::vector<Match::RankData> CurrentRanking() const;

private:
    bool IsSolo() const;
    void InitDancer(DanceController& controller, int32_t index);
    // The player's controller, then the bots' unless the match is solo.
    template <typename F>
    void ForEachDancer(F&& f);
    void Subscribe(bool subscribe);
    engine::Task<void> DanceWinLoseAnim();

    static inline PerformanceCoordinator* _instance = nullptr;
    bool _hasOutro = false;
    bool _subscribed = false;
};

}  // namespace MatchFlow
