/*
 * Keeps the list of enabled raycasters that the event system searches. Entries are Refs and are
 * checked again on every query, so a destroyed or inactive raycaster is skipped even while still
 * listed.
 */
#include "platform/Input/BaseRaycaster.h"

#include "platform/Core/Ref.h"

namespace engine {
namespace {

std::vector<Ref<BaseRaycaster>>& enabledRaycasters() {
    static std::vector<Ref<BaseRaycaster>> raycasters;
    return raycasters;
}

}  // namespace

std::vector<BaseRaycaster*> BaseRaycaster::allRaycasters() {
    std::vector<BaseRaycaster*> result;
    for (const auto& raycaster : enabledRaycasters()) {
        if (raycaster && raycaster->isActiveAndEnabled()) result.push_back(raycaster.get());
    }
    return result;
}

void BaseRaycaster::OnEnable() {
    auto& raycasters = enabledRaycasters();
    // Drops dead entries and any earlier entry for this raycaster, so it is listed once, at the
    // end.
    std::erase_if(raycasters, [this](const Ref<BaseRaycaster>& r) { return !r || r == this; });
    raycasters.emplace_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase_if(enabledRaycasters(), [this](const Ref<BaseRaycaster>& r) { return !r || r == this; });
}

}  // namespace engine
