#pragma once

#include <memory>
#include <vector>

#include "platform/Core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace TileMesh {
class Widget2D;
}

namespace Rhythm {
class RhythmContext;
}  // namespace Rhythm

namespace Match {

class CVPGameplayVFXConfig;
class CVPHintVFX;
class CVPVFXController;
class CVPVFXTapLane;
class PerfectZone;
class WowText;
class WowTextVFXPlayer;

// The stage's effect objects as the gameplay scene lays them out under the playfield: the particle
// controller, one flash per lane, the judgement texts, the perfect-line marker and the hint line. The
// objects wake only once their references are set, so Build works before or after the context has
// initialised. The scene owns the objects; this keeps references.
struct CVPStageEffects {
    engine::Ref<engine::GameObject> root;
    // The playfield's layout rectangle, screen-sized; the perfect-line marker is placed in it.
    engine::Ref<TileMesh::Widget2D> layout;
    engine::Ref<CVPVFXController> controller;
    // By lane, lane 1 first.
    std::vector<engine::Ref<CVPVFXTapLane>> tapLanes;
    engine::Ref<WowText> wowText;
    engine::Ref<WowTextVFXPlayer> wowTextPlayer;
    engine::Ref<PerfectZone> perfectZone;
    // On the perfect line, directly under the playfield.
    engine::Ref<CVPHintVFX> hintLine;
    std::shared_ptr<CVPGameplayVFXConfig> config;

    // The playfield is the transform the tile views live under, so the hint line compares positions in
    // their space. Without a config the shared one is used.
    static CVPStageEffects Build(const std::shared_ptr<Rhythm::RhythmContext>& context,
                                 engine::Transform* playfield,
                                 std::shared_ptr<CVPGameplayVFXConfig> config = nullptr);
};

}  // namespace Match
