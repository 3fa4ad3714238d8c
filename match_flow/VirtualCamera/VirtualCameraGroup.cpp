/*
 * Passes the brain and the group's blends to its sub-cameras; the blends must be set before Init
 * to reach them.
 */
#include "match_flow/VirtualCamera/VirtualCameraGroup.h"

namespace MatchFlow {

void VirtualCameraGroup::Init(engine::Ref<engine::CameraBrain> brain) {
    VirtualCameraBase::Init(brain);
    for (const engine::Ref<VirtualCameraBase>& camera : _vCams) {
        if (!camera) continue;
        camera->Init(brain);
        camera->SetBlenderSettings(BlenderSettings);
    }
}

}  // namespace MatchFlow
