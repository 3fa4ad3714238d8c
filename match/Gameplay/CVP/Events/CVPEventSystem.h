#pragma once

#include <cstdint>
#include <vector>

#include "match/Gameplay/CVP/Events/BotScoreHitData.h"
#include "match/Gameplay/CVP/Events/TileHitSoundData.h"
#include "match/Records/RankData.h"
#include "platform/Events/Event.h"

namespace Rhythm {
class TileContext;
}  // namespace Rhythm

namespace Match {

// The process-wide hub of match events. Raisers call the lists in subscription order; every subscriber
// removes its own callbacks when it goes, since the hub outlives the match scene. Main thread only.
class CVPEventSystem {
public:
    // Created on first use, never replaced.
    static CVPEventSystem& Events();

    engine::Event<> OnStartShowTime;
    engine::Event<> OnStopShowTime;
    engine::Event<> OnStartIntro;
    engine::Event<> OnEndIntro;
    engine::Event<int32_t> OnSpacebarStreakChange;
    engine::Event<int32_t> OnSpacebarScoreChange;
    engine::Event<int32_t> OnSequenceScoreChange;
    engine::Event<int32_t> OnSequenceCountChange;
    engine::Event<const std::vector<RankData>&> OnRankChange;
    engine::Event<const BotScoreHitData&> OnBotScoreHit;
    engine::Event<const TileHitSoundData&> OnTileHitSound;
    engine::Event<Rhythm::TileContext&> OnTileSpawn;

    void ClearAllCallbacks();

private:
    CVPEventSystem() = default;
};

}  // namespace Match
