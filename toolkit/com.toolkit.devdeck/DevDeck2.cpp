#include "toolkit/com.toolkit.devdeck/DevDeck2.h"

#include <algorithm>

#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"

bool DevDeck2::IsNull() {
    if (_instance) return false;
    std::erase_if(_panels, [](const engine::Ref<DevDeck2>& panel) { return !panel; });
    if (_panels.empty()) return true;
    _instance = _panels.front();
    return false;
}

DevDeck2* DevDeck2::Instance() {
    if (!IsNull()) return _instance.get();
    if (auto* found = engine::FindObjectOfType<DevDeck2>(true)) {
        _instance = found;
        return found;
    }
    return engine::GameObject::Create("DevDeck2")->AddComponent<DevDeck2>();
}

void DevDeck2::Awake() {
    _panels.emplace_back(this);
    if (!_instance) _instance = this;
}

void DevDeck2::OnDestroy() {
    std::erase_if(_panels,
                  [this](const engine::Ref<DevDeck2>& panel) { return !panel || panel.get() == this; });
    if (_instance.get() == this) _instance = nullptr;
}
