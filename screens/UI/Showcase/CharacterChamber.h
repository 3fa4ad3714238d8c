#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Async/Routine.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Rendering/Camera.h"
#include "platform/Rendering/Light.h"
#include "profile/AssetHubs/DancerHub.h"

namespace Screens {

// The menus' one dancer showcase: a small set (content, camera, light) showing one dancer model that the
// player can spin; after a drag the model turns back to the front by itself. Pages share it through a use
// count: it shows while any of them has it activated. Kept across scene loads.
class CharacterChamber : public engine::Behaviour {
public:
    static CharacterChamber* Instance() { return _instance.get(); }

    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Light> _light;
    std::shared_ptr<DancerHub> _dancerHub;
    float _autoResetDelay = 2.0f;
    // Degrees per second.
    float _resetRotationSpeed = 180.0f;

    void Activate();
    void Deactivate();
    // Shows that dancer; the same dancer again keeps its model.
    void SetDancer(const std::string& dancerId);
    void ResetCharacterRotation();
    // Degrees around the model's own up axis; nothing without a model.
    void RotateCharacter(float angle);
    void SetCharacterRotation(float yAngle);
    // Restarts the turn back to the front.
    void StartAutoReset();
    void StartAutoResetTimer() { StartAutoReset(); }

    int32_t activationCount() const { return _activationCount; }
    engine::GameObject* model() const { return _lastDancerObject.get(); }
    bool isResetting() const { return _autoResetRoutine && _autoResetRoutine->IsRunning(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CharacterChamber> _instance;

    void SetShown(bool shown);
    void StopAutoReset();
    engine::Task<void> AutoReset();

    int32_t _activationCount = 0;
    std::string _lastDancerId;
    engine::Ref<engine::GameObject> _lastDancerObject;
    std::optional<engine::Routine> _autoResetRoutine;
};

}  // namespace Screens
