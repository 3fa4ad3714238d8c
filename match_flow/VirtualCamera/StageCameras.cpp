/*
 * Builds a complete camera rig in code: a brain, six listed cameras, the switcher that holds them
 * and the director that uses the switcher. Build creates the objects in that order because each
 * later part is handed references to the earlier ones. The helpers above it share one pattern, in
 * which AddCamera creates the object, attaches the components, runs the caller's preparation and
 * then validates. Everything hangs under one StageCameras object below the given parent.
 */
#include "match_flow/VirtualCamera/StageCameras.h"

#include <string>
#include <type_traits>
#include <utility>

#include "match_flow/VirtualCamera/CreateCircleSpline.h"
#include "match_flow/VirtualCamera/VirtualCameraAnimation.h"
#include "match_flow/VirtualCamera/VirtualCameraDollySpline.h"
#include "match_flow/VirtualCamera/VirtualCameraFlashCut.h"
#include "match_flow/VirtualCamera/VirtualCameraNormal.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/Effects/Animation.h"
#include "platform/Splines/SplineContainer.h"
#include "platform/VirtualCameras/CameraBlenderSettings.h"
#include "platform/VirtualCameras/SplineDolly.h"
#include "platform/VirtualCameras/VirtualCamera.h"

namespace MatchFlow {
namespace {

using engine::CameraBlendDefinition;
using Style = CameraBlendDefinition::Style;

// The sideways placing in AddFlashCutCamera is centred for exactly three cuts, so another count
// needs a new offset there.
constexpr int kFlashCuts = 3;

engine::GameObject* Child(engine::Transform* parent, const std::string& name,
                          const engine::Vector3& position) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // The world position is not kept, so the position set next is relative to the parent.
    object->transform()->SetParent(parent, false);
    object->transform()->setLocalPosition(position);
    return object;
}

// A camera of kind T on its own object with its virtual camera (a group has none: its sub-cameras are
// what goes live); `prepare` adds what the kind moves by before the camera is validated, as the editor
// would find it.
template <typename T, typename Prepare>
T* AddCamera(engine::Transform* parent, const std::string& id, const engine::Vector3& position,
             Prepare prepare) {
    engine::GameObject* object = Child(parent, id, position);
    if constexpr (!std::is_base_of_v<VirtualCameraGroup, T>) object->AddComponent<engine::VirtualCamera>();
    // Added after the virtual camera, so that component is already on the object when T arrives.
    T* camera = object->AddComponent<T>();
    prepare(*camera);
    camera->OnValidate();
    return camera;
}

template <typename T>
T* AddCamera(engine::Transform* parent, const std::string& id, const engine::Vector3& position) {
    return AddCamera<T>(parent, id, position, [](T&) {});
}

VirtualCameraAnimation* AddClipCamera(engine::Transform* parent, const std::string& id,
                                      const engine::Vector3& position, const char* clip, float length) {
    return AddCamera<VirtualCameraAnimation>(parent, id, position, [&](VirtualCameraAnimation& camera) {
        // The clip has to be there before AddCamera validates the camera, hence the preparation
        // step.
        camera.gameObject()->AddComponent<engine::Animation>()->AddClip(clip, length);
    });
}

VirtualCameraDollySpline* AddOrbitCamera(engine::Transform* parent, const std::string& id) {
    // The track is a sibling of the camera, not its child, so the camera's movement along it does
    // not drag the track away.
    engine::GameObject* track = Child(parent, id + "_track", {0, 2, -10});
    track->AddComponent<engine::SplineContainer>();
    auto* circle = track->AddComponent<CreateCircleSpline>();
    // Needs the container added above, because the spline is stored in it. With the default radius
    // of 10, a track at z -10 facing forward circles the parent's vertical axis at height 2.
    circle->CreateCircleSplineMethod();
    return AddCamera<VirtualCameraDollySpline>(
        parent, id, {0, 2, -10}, [&](VirtualCameraDollySpline& camera) {
            auto* dolly = camera.gameObject()->AddComponent<engine::SplineDolly>();
            dolly->Track = track->GetComponent<engine::SplineContainer>();
            camera._dolly = dolly;
        });
}

VirtualCameraFlashCut* AddFlashCutCamera(engine::Transform* parent, const std::string& id) {
    return AddCamera<VirtualCameraFlashCut>(parent, id, {0, 8, 0}, [&](VirtualCameraFlashCut& group) {
        group._duration = 0.5f;
        // The cuts are hard; only the move into the group blends.
        auto cuts = std::make_shared<engine::CameraBlenderSettings>(id + "_blends");
        for (int i = 0; i < kFlashCuts; ++i) {
            const std::string cutId = id + "_" + std::to_string(i);
            // Gives x offsets of -3, 0 and 3 around the group.
            const float x = static_cast<float>(i - 1) * 3.0f;
            // The sub-cameras become children of the group and are listed before the group itself
            // is validated.
            group._vCams.emplace_back(AddCamera<VirtualCameraNormal>(group.transform(), cutId, {x, 0, 0}));
            cuts->CustomBlends.push_back(
                {std::string(engine::CameraBlenderSettings::kAnyCamera), cutId, {Style::Cut, 0}});
        }
        group.BlenderSettings = std::move(cuts);
    });
}

}  // namespace

StageCameras::Rig StageCameras::Build(engine::Transform* parent,
                                      std::shared_ptr<Rhythm::RhythmContext> context,
                                      std::shared_ptr<Match::CVPGameData> gameData) {
    // Named so that it lives until Build returns and spans the creation of the whole rig; an
    // unnamed temporary would end on this line.
    const engine::CreationBatch batch;
    Rig rig;
    engine::GameObject* root = Child(parent, "StageCameras", {0, 0, 0});

    rig.brain = Child(root->transform(), "StageCamera", {0, 3, -8})->AddComponent<engine::CameraBrain>();
    rig.brain->DefaultBlend = {Style::EaseInOut, 0.5f};

    engine::Transform* cameras = root->transform();
    // A braced list is evaluated from left to right, so the cameras are created in the order they
    // are listed. The first two take their ids from the director's constants, which keeps both
    // sides in step if an id changes.
    std::vector<engine::Ref<VirtualCameraBase>> listed = {
        AddCamera<VirtualCameraNormal>(cameras, VCameGameController::kInteractive, {0, 3, -8}),
        AddClipCamera(cameras, VCameGameController::kPreInteractive, {0, 4, -9}, "PullBack", 0.5f),
        AddCamera<VirtualCameraNormal>(cameras, "vcam_wide", {0, 5, -14}),
        AddClipCamera(cameras, "vcam_close", {0, 1.6f, -3}, "PushIn", 2),
        AddOrbitCamera(cameras, "vcam_orbit"),
        AddFlashCutCamera(cameras, "vcam_top"),
    };

    rig.switcher = Child(root->transform(), "VCamSwitcher", {0, 0, 0})->AddComponent<VCamSwitcher>();
    rig.switcher->CameraBrain = rig.brain;
    // The list is moved, so it must not be read after this.
    rig.switcher->VCamPerfoms = std::move(listed);

    engine::GameObject* director = Child(root->transform(), "VCameGameController", {0, 0, 0});
    // The context goes in through the constructor, while the switcher and game data are assigned
    // afterwards.
    rig.director = director->AddComponent<VCameGameController>(std::move(context));
    rig.director->VCamSwitcher = rig.switcher;
    rig.director->_gameData = std::move(gameData);
    return rig;
}

}  // namespace MatchFlow
