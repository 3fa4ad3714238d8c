/*
 * Start finds a camera, registers the billboard for turning, applies the random look and then
 * registers the animation; after that the two managers drive it. BillboardManager calls back into
 * UpdateRotation, while the animation manager works on the renderer directly.
 */
#include "screens/Visualizers/BillboardPro.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "platform/Util/Random.h"
#include "screens/Visualizers/BillboardAnimationManager.h"
#include "screens/Visualizers/BillboardManager.h"

namespace Screens {

engine::MaterialPropertyBlock& BillboardPro::_tempPropertyBlock() {
    static engine::MaterialPropertyBlock block;
    return block;
}

void BillboardPro::Awake() {
    objectRenderer = GetComponent<engine::Renderer>();
}

void BillboardPro::Start() {
    if (!cameraToLookAt) cameraToLookAt = engine::Camera::main();
    if (!cameraToLookAt) {
        engine::Debug::LogError(
            "Billboard Script: No camera assigned and no camera with the 'MainCamera' tag was found. Please "
            "assign a camera.");
        // Leaves before registering, so a billboard without a camera is never turned or animated.
        setEnabled(false);
        return;
    }
    BillboardManager::Instance()->Register(this);
    if (enableRandomization) {
        if (randomFlipX && engine::Random::value() > 0.5f) {
            engine::Vector3 scale = transform()->localScale();
            scale.x = -scale.x;
            transform()->setLocalScale(scale);
        }
        if (randomTintColor && objectRenderer) {
            auto& block = _tempPropertyBlock();
            // One random factor blends all channels together: with the default colours, 0.5 gives
            // a grey of 0.9.
            block.SetColor("_Color", glm::mix(tintColor1, tintColor2, engine::Random::value()));
            objectRenderer->SetPropertyBlock(block);
            // The block is shared, so it is emptied before the next billboard uses it.
            block.Clear();
        }
    }
    if (!enableAnimation) return;
    if (!objectRenderer) {
        engine::Debug::LogWarning("Cannot play animation because no Renderer component was found.");
        return;
    }
    BillboardAnimationManager::Instance()->RegisterAnimation(this, columns, rows);
}

void BillboardPro::OnDestroy() {
    // Existing, not Instance, so that tearing down a scene does not create a new manager.
    if (auto* manager = BillboardManager::Existing()) manager->Unregister(this);
    if (auto* animations = BillboardAnimationManager::Existing()) animations->UnregisterAnimation(this);
}

void BillboardPro::UpdateRotation() {
    if (!cameraToLookAt) return;
    if (mode == BillboardMode::LookAtCamera) {
        // Copies the camera's rotation, so the sprite lies parallel to the screen wherever it
        // stands.
        transform()->setRotation(cameraToLookAt->transform()->rotation());
        return;
    }
    engine::Vector3 direction = transform()->position() - cameraToLookAt->transform()->position();
    // Dropping the height keeps the sprite upright. With the camera at (0, 5, 0) and the billboard
    // at (3, 1, 4), the direction becomes (3, 0, 4), normalized to (0.6, 0, 0.8).
    direction.y = 0;
    // Straight above or below the camera there is no way to face: keep the rotation.
    if (glm::dot(direction, direction) < 1e-10f) return;
    transform()->setRotation(glm::quatLookAtLH(glm::normalize(direction), engine::Vector3(0, 1, 0)));
}

}  // namespace Screens
