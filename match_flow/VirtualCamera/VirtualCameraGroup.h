#pragma once

#include <vector>

#include "match_flow/VirtualCamera/VirtualCameraBase.h"

namespace MatchFlow {

// A camera made of sub-cameras that share its brain and its blends.
class VirtualCameraGroup : public VirtualCameraBase {
public:
    // Scene setting.
    std::vector<engine::Ref<VirtualCameraBase>> _vCams;

    void Init(engine::Ref<engine::CameraBrain> brain) override;

protected:
    VirtualCameraGroup() = default;
};

}  // namespace MatchFlow
