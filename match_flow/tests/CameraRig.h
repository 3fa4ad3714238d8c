#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "match_flow/VirtualCamera/VCamSwitcher.h"
#include "match_flow/VirtualCamera/VirtualCameraBase.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/VirtualCameras/CameraBrain.h"
#include "platform/VirtualCameras/VirtualCamera.h"

// Frames of the tests' 60 fps clock.
inline int Frames(float seconds) {
    return static_cast<int>(std::lround(seconds * 60));
}

// A stage of cameras for the camera tests: a brain that cuts, and a switcher over the cameras added
// between Begin and End (each on its own object with its virtual camera, validated as the editor does).
class CameraRig {
public:
    void Begin() {
        _batch.emplace();
        brain = engine::GameObject::Create("Main Camera")->AddComponent<engine::CameraBrain>();
        brain->DefaultBlend = {engine::CameraBlendDefinition::Style::Cut, 0};
        switcher = engine::GameObject::Create("Switcher")->AddComponent<MatchFlow::VCamSwitcher>();
        switcher->CameraBrain = brain;
    }

    template <typename T>
    T* Add(const std::string& id, bool listed = true) {
        auto* object = engine::GameObject::Create(id);
        object->AddComponent<engine::VirtualCamera>();
        T* camera = object->AddComponent<T>();
        camera->OnValidate();
        if (listed) switcher->VCamPerfoms.emplace_back(camera);
        return camera;
    }

    // The switcher wakes: it maps the cameras and deactivates them all.
    void End() { _batch.reset(); }

    // The id of the switcher's camera in use, "" for none.
    std::string inUse() const { return switcher->VCamInUse ? switcher->VCamInUse->VCamId : ""; }

    engine::CameraBrain* brain = nullptr;
    MatchFlow::VCamSwitcher* switcher = nullptr;

private:
    std::optional<engine::CreationBatch> _batch;
};
