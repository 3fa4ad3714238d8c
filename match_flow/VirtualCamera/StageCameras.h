#pragma once

#include <memory>

#include "match/Records/CVPGameData.h"
#include "match_flow/VirtualCamera/VCamSwitcher.h"
#include "match_flow/VirtualCamera/VCameGameController.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/VirtualCameras/CameraBrain.h"

namespace Rhythm {
class RhythmContext;
}  // namespace Rhythm

namespace MatchFlow {

// The stage's camera set as the gameplay scene lays it out: the brain on the stage's rendering camera,
// the play and pre-play cameras, the shots the bundled presets name (a wide and a close shot, an orbit on
// a circular dolly track, a flash-cut from above), their switcher and the director.
class StageCameras {
public:
    struct Rig {
        engine::Ref<engine::CameraBrain> brain;
        engine::Ref<VCamSwitcher> switcher;
        engine::Ref<VCameGameController> director;
    };

    // Builds the set under parent; its objects wake together once it is complete.
    static Rig Build(engine::Transform* parent, std::shared_ptr<Rhythm::RhythmContext> context,
                     std::shared_ptr<Match::CVPGameData> gameData);
};

}  // namespace MatchFlow
