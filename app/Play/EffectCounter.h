#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/Core/Ref.h"

namespace Match {
class CVPMatchScene;
}
namespace Match {
class CVPTileVFX;
}
namespace Match {
class CVPTileVFXParticles;
}
namespace Match {
class CVPVFXController;
}
namespace Match {
class CVPVFXTapLane;
}
namespace Rhythm {
class TileContext;
}
namespace Match {
class WowTextVFXPlayer;
}

namespace engine {
class ParticleSystem;
}

namespace app {

// Counts the effects a match plays, by kind: lane flashes per grade, judgement texts per kind, the stage's
// particle effects, and each tile effect's states and bursts. It reads the components' own callbacks and
// their particle systems' start counts. Made right after the scene, before its first frame, so that it
// hears each status change before the lane flashes react to it and knows the grade they flash for.
class EffectCounter {
public:
    explicit EffectCounter(const Match::CVPMatchScene& scene);
    ~EffectCounter();
    EffectCounter(const EffectCounter&) = delete;
    EffectCounter& operator=(const EffectCounter&) = delete;

    // (kind, times played) for every kind, played or not, in a fixed order.
    std::vector<std::pair<std::string, int32_t>> Counts() const;

private:
    // The kinds counted from callbacks, first in the report.
    enum Kind : size_t {
        LaneFlashPerfect,
        LaneFlashGreat,
        LaneFlashCool,
        LaneFlashMiss,
        TileEffectAttach,
        TileEffectTouch,
        TileEffectEnd,
        TileEffectMiss,
        TileEffectReset,
        KindCount,
    };

    void OnTileStatusChange(Rhythm::TileContext& tile);
    void OnLaneFlash(int32_t lane);
    void OnTileSpawn(Rhythm::TileContext& tile);
    void Listen(Match::CVPTileVFX& effect);
    // Starts of the system; 0 when it is gone.
    static int32_t Starts(const engine::Ref<engine::ParticleSystem>& system);
    // Starts of one of the tile effects' burst systems, over every effect seen.
    int32_t TileBursts(engine::Ref<engine::ParticleSystem> Match::CVPTileVFXParticles::*system) const;

    const Match::CVPMatchScene& _scene;
    std::vector<int32_t> _counts = std::vector<int32_t>(KindCount, 0);
    // The grade of the status change being handled, for the lane flashes it starts; -1 for none.
    int32_t _currentGrade = -1;
    std::vector<engine::Ref<Match::CVPVFXTapLane>> _tapLanes;
    engine::Ref<Match::CVPVFXController> _controller;
    engine::Ref<Match::WowTextVFXPlayer> _wowTexts;
    std::vector<engine::Ref<Match::CVPTileVFX>> _effects;
    // The instance ids of the effects listened to, as each spawn asks.
    std::unordered_set<int32_t> _listened;
};

}  // namespace app
