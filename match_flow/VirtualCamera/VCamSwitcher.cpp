/*
 * Builds an id map of the stage cameras on waking, turns them all off, and from then on swaps the
 * active one on request. In play mode lookups read only that map, so Init has to run again after
 * VCamPerfoms changes.
 */
#include "match_flow/VirtualCamera/VCamSwitcher.h"

#include "platform/App/Application.h"
#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"

namespace MatchFlow {

void VCamSwitcher::Awake() {
    Init();
    InActiveAllVCams();
}

void VCamSwitcher::Init() {
    _vCamDictCache.clear();
    for (const engine::Ref<VirtualCameraBase>& camera : VCamPerfoms) {
        if (!camera) continue;
        if (camera->VCamId.empty()) {
            engine::Debug::LogError("vCamId is empty: " + camera->gameObject()->name());
            continue;
        }
        // The first camera keeps a taken id; the second is still handed the brain.
        if (!_vCamDictCache.emplace(camera->VCamId, camera).second)
            engine::Debug::LogError("vCamId already exists: " + camera->VCamId);
        camera->Init(CameraBrain);
    }
}

void VCamSwitcher::InActiveAllVCams() {
    // The camera in use can be set from outside and need not be in the list, so it is turned off
    // separately.
    if (VCamInUse) VCamInUse->Activate(false);
    for (const engine::Ref<VirtualCameraBase>& camera : VCamPerfoms) {
        if (camera) camera->Activate(false);
    }
}

VirtualCameraBase* VCamSwitcher::SwitchVCam(std::string_view vCamId) {
    // The camera in use is not activated again, so a caller that wants the shot to start afresh
    // must reset or restart it.
    if (VCamInUse && VCamInUse->VCamId == vCamId) return VCamInUse.get();
    VirtualCameraBase* next = GetVCamById(vCamId);
    // An unknown id returns before anything is turned off, so the current camera stays active.
    if (!next) {
        engine::Debug::LogErrorFormat("could not find vCamId: {}", vCamId);
        return nullptr;
    }
    if (VCamInUse) VCamInUse->Activate(false);
    next->Activate(true);
    VCamInUse = next;
    return next;
}

VirtualCameraBase* VCamSwitcher::GetVCamById(std::string_view vCamId) const {
    if (vCamId.empty()) return nullptr;
    if (engine::Application::isPlaying()) {
        const auto found = _vCamDictCache.find(vCamId);
        return found == _vCamDictCache.end() ? nullptr : found->second.get();
    }
    // Editor tools look before the map is built.
    for (const engine::Ref<VirtualCameraBase>& camera : VCamPerfoms) {
        if (camera && camera->VCamId == vCamId) return camera.get();
    }
    return nullptr;
}

}  // namespace MatchFlow
