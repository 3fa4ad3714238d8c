/*
 * Keeps one showcase alive across scenes and shows it while its use count is above zero. Activate
 * puts the player's current dancer on the set, facing front; callers may then swap or turn the
 * model. The turn back to the front runs as a routine that waits, then rotates a little each
 * frame, and any new start, reset or final Deactivate stops it first.
 */
#include "screens/UI/Showcase/CharacterChamber.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/Async/Waits.h"
#include "platform/Core/SceneManager.h"
#include "platform/Loop/Time.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Showcase/MenuDancerModel.h"

namespace Screens {

namespace {

const engine::Quaternion kFront{1, 0, 0, 0};

engine::Quaternion AroundUp(float degrees) {
    return glm::angleAxis(glm::radians(degrees), engine::Vector3{0, 1, 0});
}

// Degrees between two rotations; 0 when they are all but equal.
float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap at 1
    // keeps rounding from handing acos a value outside its domain.
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0.0f : glm::degrees(2.0f * std::acos(dot));
}

}  // namespace

void CharacterChamber::Awake() {
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    _instance = this;
    // Hides the set at startup: the count goes from 0 to -1, which passes the check in Deactivate,
    // and is then clamped back to 0.
    Deactivate();
}

void CharacterChamber::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here and must not clear the reference to the
    // surviving instance.
    if (_instance.get() == this) _instance = nullptr;
}

void CharacterChamber::Activate() {
    ++_activationCount;
    SetShown(true);
    const Profile* profile = PlayerProfile::Get();
    if (profile) SetDancer(profile->Progression->CurrentDancer);
    ResetCharacterRotation();
}

void CharacterChamber::Deactivate() {
    --_activationCount;
    if (_activationCount > 0) return;
    StopAutoReset();
    SetShown(false);
    _activationCount = std::max(_activationCount, 0);
}

void CharacterChamber::SetShown(bool shown) {
    if (_content) _content->gameObject()->SetActive(shown);
    if (_camera) _camera->gameObject()->SetActive(shown);
    if (_light) _light->gameObject()->SetActive(shown);
}

void CharacterChamber::SetDancer(const std::string& dancerId) {
    // The model is kept, but its look is applied again because its material is shared and may have
    // been changed elsewhere.
    if (dancerId == _lastDancerId) {
        MenuDancerModel::ApplyMenuLook(_lastDancerObject.get());
        return;
    }
    _lastDancerId = dancerId;
    // An empty id is remembered, yet the model already standing there stays.
    if (dancerId.empty()) return;
    if (_lastDancerObject) engine::Object::Destroy(_lastDancerObject.get());
    _lastDancerObject = MenuDancerModel::Spawn(_dancerHub.get(), dancerId, _content.get());
}

void CharacterChamber::ResetCharacterRotation() {
    StopAutoReset();
    if (_lastDancerObject) _lastDancerObject->transform()->setLocalRotation(kFront);
}

void CharacterChamber::RotateCharacter(float angle) {
    if (!_lastDancerObject) return;
    engine::Transform* model = _lastDancerObject->transform();
    // Multiplying on the right applies the turn in the model's own space, on top of the rotation
    // it already has.
    model->setLocalRotation(model->localRotation() * AroundUp(angle));
}

void CharacterChamber::SetCharacterRotation(float yAngle) {
    if (_lastDancerObject) _lastDancerObject->transform()->setLocalRotation(AroundUp(yAngle));
}

void CharacterChamber::StartAutoReset() {
    StopAutoReset();
    _autoResetRoutine =
        engine::Routine::Start(GetCancellationTokenOnDestroy(), [this] { return AutoReset(); });
}

void CharacterChamber::StopAutoReset() {
    if (_autoResetRoutine) _autoResetRoutine->Stop();
    _autoResetRoutine.reset();
}

engine::Task<void> CharacterChamber::AutoReset() {
    co_await engine::Delay(_autoResetDelay);
    if (!_lastDancerObject) co_return;
    const engine::Quaternion start = _lastDancerObject->transform()->localRotation();
    // A model turned by 90 degrees at 180 degrees per second takes 0.5 s. One already facing front
    // gives 0, so the loop, and its division by duration, is skipped.
    const float duration = AngleBetween(start, kFront) / _resetRotationSpeed;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        // The model can be destroyed between frames, so it is checked again after each wait.
        if (!_lastDancerObject) co_return;
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        _lastDancerObject->transform()->setLocalRotation(glm::slerp(start, kFront, t));
        co_await engine::NextFrame();
    }
    if (_lastDancerObject) _lastDancerObject->transform()->setLocalRotation(kFront);
}

}  // namespace Screens
