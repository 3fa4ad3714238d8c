#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match_flow/VirtualCamera/VirtualCameraBase.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Text/StringHash.h"
#include "platform/VirtualCameras/CameraBrain.h"

namespace MatchFlow {

// Knows every stage camera by id and keeps exactly one of them active once the first switch is made.
class VCamSwitcher final : public engine::Behaviour {
public:
    // Scene settings.
    engine::Ref<engine::CameraBrain> CameraBrain;
    std::vector<engine::Ref<VirtualCameraBase>> VCamPerfoms;

    // The active camera, or none.
    engine::Ref<VirtualCameraBase> VCamInUse;

    // Maps the cameras by id (case-sensitive) and hands each the brain; empty and taken ids are logged.
    void Init();
    // Deactivates every camera; VCamInUse keeps its value.
    void InActiveAllVCams();
    // Activates the camera of that id in place of the one in use; the one in use again is returned as it
    // is. None, with a logged error, for an id it does not hold.
    VirtualCameraBase* SwitchVCam(std::string_view vCamId);
    bool HasVCamId(std::string_view vCamId) const { return GetVCamById(vCamId) != nullptr; }
    VirtualCameraBase* GetVCamById(std::string_view vCamId) const;

protected:
    void Awake() override;

private:
    // Looked up by a view of the id, so that a switch builds no string.
    engine::StringMap<engine::Ref<VirtualCameraBase>> _vCamDictCache;
};

}  // namespace MatchFlow
