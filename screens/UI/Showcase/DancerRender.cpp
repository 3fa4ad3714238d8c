/*
 * Prepares one off-screen set per slot and puts dancer models on it. Setup hides the content, and
 * SetDancer shows it again once a model has spawned.
 */
#include "screens/UI/Showcase/DancerRender.h"

#include "platform/Core/GameObject.h"
#include "screens/UI/Showcase/MenuDancerModel.h"

namespace Screens {

void DancerRender::Setup(int32_t slotIndex) {
    _slotIndex = slotIndex;
    if (_camera) {
        const bool hasSlot = slotIndex >= 0 && static_cast<size_t>(slotIndex) < _rt.size();
        _camera->targetTexture = hasSlot ? _rt[static_cast<size_t>(slotIndex)] : nullptr;
    }
    // Sets stand 10 units apart along x: slot 0 at 999, slot 2 at 1019.
    transform()->setPosition({static_cast<float>(slotIndex) * 10.0f + 999.0f, 799.0f, 0.0f});
    if (_content) _content->gameObject()->SetActive(false);
    if (!_light) return;
    // The first set to get here provides the light for all; later ones switch their own off.
    if (!_sharedLight) {
        _sharedLight = _light;
        _light->gameObject()->SetActive(true);
        _light->setEnabled(true);
        return;
    }
    if (_sharedLight.get() != _light.get()) _light->gameObject()->SetActive(false);
}

void DancerRender::SetDancer(const std::string& dancerId) {
    if (!MenuDancerModel::Spawn(_dancerHub.get(), dancerId, _content.get())) return;
    if (_content) _content->gameObject()->SetActive(true);
}

}  // namespace Screens
