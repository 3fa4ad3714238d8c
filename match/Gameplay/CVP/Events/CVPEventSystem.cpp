/*
 * Holds the one event hub and empties its callback lists on request.
 */
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"

namespace Match {

CVPEventSystem& CVPEventSystem::Events() {
    static CVPEventSystem hub;
    return hub;
}

// The lists are named one by one, so an event added to the hub needs its own line here.
void CVPEventSystem::ClearAllCallbacks() {
    OnStartShowTime.Clear();
    OnStopShowTime.Clear();
    OnStartIntro.Clear();
    OnEndIntro.Clear();
    OnSpacebarStreakChange.Clear();
    OnSpacebarScoreChange.Clear();
    OnSequenceScoreChange.Clear();
    OnSequenceCountChange.Clear();
    OnRankChange.Clear();
    OnBotScoreHit.Clear();
    OnTileHitSound.Clear();
    OnTileSpawn.Clear();
}

}  // namespace Match
