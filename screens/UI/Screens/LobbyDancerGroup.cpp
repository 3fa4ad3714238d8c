/*
 * Instantiates the dancers' models up front, inactive, and activates them through successive
 * ShowNextDancer calls. Awake publishes the instance and turns the loading marks on. LoadDancers
 * has to run before the first ShowNextDancer, because the reveal index advances even when there is
 * no model to show.
 */
#include "screens/UI/Screens/LobbyDancerGroup.h"

#include "platform/Core/Prefab.h"
#include "platform/Log/Debug.h"
#include "profile/Config/BalancyDataBinding.h"

namespace Screens {

void LobbyDancerGroup::Awake() {
    _instance = this;
    for (const auto& mark : _loadingMarks) {
        if (mark) mark->SetActive(true);
    }
}

void LobbyDancerGroup::OnDestroy() {
    // Another group may have taken over the instance by now, and this one must not clear it.
    if (_instance.get() == this) _instance = nullptr;
}

void LobbyDancerGroup::LoadDancers(const std::vector<std::string>& dancerIds) {
    for (size_t i = 0; i < dancerIds.size(); ++i) {
        const std::string& id = dancerIds[i];
        const auto dancer = BalancyDataBinding::GetDancer(id);
        if (!dancer) {
            engine::Debug::LogError("Dancer " + id + " not found");
            continue;
        }
        const auto model = _dancerHub ? _dancerHub->LoadModel(*dancer) : nullptr;
        // Positions go by the index in dancerIds, so a skipped dancer leaves its spot empty: with
        // three ids and the second unknown, models stand at positions 0 and 2.
        if (!model || i >= _dancerPositions.size() || !_dancerPositions[i]) {
            engine::Debug::LogError("[LobbyDancerGroup] No model or position for dancer " + id);
            continue;
        }
        engine::GameObject* instance = engine::Instantiate(model->prefab, _dancerPositions[i].get());
        instance->transform()->setLocalPosition({0, 0, 0});
        instance->transform()->setLocalRotation(engine::Quaternion(1, 0, 0, 0));
        instance->SetActive(false);
        _dancers.emplace_back(instance);
    }
}

void LobbyDancerGroup::ShowNextDancer() {
    const auto index = static_cast<size_t>(_nextDancer);
    if (index < _dancers.size() && _dancers[index]) _dancers[index]->SetActive(true);
    if (index < _loadingMarks.size() && _loadingMarks[index]) _loadingMarks[index]->SetActive(false);
    ++_nextDancer;
}

}  // namespace Screens
