/*
 * Keeps a list of billboards without duplicates and, in LateUpdate, lets a limited number of them
 * turn, after the frame's movement is done. _currentIndex remembers where the next sweep goes on.
 * Which way a billboard turns is left to its own UpdateRotation; this class decides only when and
 * whether.
 */
#include "screens/Visualizers/BillboardManager.h"

#include <algorithm>

#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/Core/Transform.h"
#include "screens/Visualizers/BillboardPro.h"
#include "screens/Visualizers/RoundRobin.h"

namespace Screens {

BillboardManager* BillboardManager::Instance() {
    if (_instance) return _instance.get();
    if (auto* found = engine::FindObjectOfType<BillboardManager>()) {
        _instance = found;
        return found;
    }
    return engine::GameObject::Create("BillboardManager")->AddComponent<BillboardManager>();
}

void BillboardManager::Awake() {
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    // Chosen once: assigning mainCamera after Awake has no effect, and without a camera LateUpdate
    // does nothing.
    _mainCamera =
        mainCamera ? mainCamera : engine::Ref<engine::Camera>(engine::FindObjectOfType<engine::Camera>());
}

void BillboardManager::OnDestroy() {
    if (_instance.get() == this) _instance.reset();
}

void BillboardManager::Register(BillboardPro* billboard) {
    const engine::Ref<BillboardPro> ref(billboard);
    if (std::find(_billboards.begin(), _billboards.end(), ref) == _billboards.end())
        _billboards.push_back(ref);
}

void BillboardManager::Unregister(BillboardPro* billboard) {
    std::erase(_billboards, engine::Ref<BillboardPro>(billboard));
    // Destroyed billboards leave as well.
    std::erase_if(_billboards, [](const auto& entry) { return !entry; });
}

void BillboardManager::LateUpdate() {
    if (!_mainCamera || _billboards.empty()) return;
    RoundRobin::Sweep(_billboards.size(), _currentIndex, maxUpdatesPerFrame, [this](std::size_t i) {
        const auto& billboard = _billboards[i];
        // Only destroyed or inactive billboards report false; one that UpdateOne skips still
        // reports true.
        if (!billboard || !billboard->gameObject()->activeInHierarchy()) return false;
        UpdateOne(*billboard);
        return true;
    });
}

bool BillboardManager::UpdateOne(BillboardPro& billboard) const {
    if (!billboard.cameraToLookAt) return false;
    // Distance is measured from the manager's camera, while the billboard turns to its own
    // cameraToLookAt. With the default cullDistance, one exactly 100 units away still turns.
    const engine::Vector3 offset = billboard.transform()->position() - _mainCamera->transform()->position();
    if (glm::length(offset) > cullDistance) return false;
    billboard.UpdateRotation();
    return true;
}

}  // namespace Screens
