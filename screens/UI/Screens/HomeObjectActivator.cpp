#include "screens/UI/Screens/HomeObjectActivator.h"

#include "screens/UI/Screens/IHomeObject.h"

namespace Screens {

void HomeObjectActivator::OnEnable() {
    int active = 0;
    for (const auto& object : _homeObjects) {
        if (!object) continue;
        if (auto* homeObject = object->GetComponent<IHomeObject>()) homeObject->OnHomeEnable();
    }
    // Counted after every teaser had its say, since enabling is what decides whether each one shows.
    for (const auto& object : _homeObjects)
        active += object && object->activeSelf() ? 1 : 0;
    if (_listBackground) _listBackground->SetActive(active > 0);
}

void HomeObjectActivator::OnDisable() {
    for (const auto& object : _homeObjects) {
        if (!object) continue;
        if (auto* homeObject = object->GetComponent<IHomeObject>()) homeObject->OnHomeDisable();
    }
}

}  // namespace Screens
