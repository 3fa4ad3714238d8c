/*
 * Drives a layer as a set of tabs chosen by id or by position in the catalogue. Tab changes go
 * through the layer's show and hide, which come back through OnCurrentDetailChanged and are passed
 * on as an id and an index.
 */
#include "view_framework/UI/KView/KViewPage.h"

#include "platform/Log/Debug.h"

namespace Keltonar::Vantrel {

void KViewPage::Start() {
    if (!initialState.empty()) {
        setNavigatorState(initialState);
        return;
    }
    // With no initial tab nothing is shown here, so listeners are told the present state directly.
    OnStateChanged.Invoke(navigatorState());
    OnStateIndexChanged.Invoke(GetCurrentStateIndex());
}

void KViewPage::SetStateIndex(int32_t idx) {
    const int32_t count = views ? views->count() : 0;
    // With three tabs, 0 to 2 are accepted; an absent catalogue counts as 0 and refuses every
    // index.
    if (idx < 0 || idx >= count) {
        engine::Debug::LogWarningFormat("Invalid stateIndex <{0}> must be > 0 & < {1}", idx, count);
        return;
    }
    setNavigatorState(views->assets[static_cast<std::size_t>(idx)].id);
}

void KViewPage::HideCurrentState() {
    if (currentDetail) HideAll(AnimFilter::Full);
}

int32_t KViewPage::GetCurrentStateIndex() {
    if (!currentDetail || !views) return -1;
    for (int32_t i = 0; i < views->count(); ++i) {
        if (views->assets[static_cast<std::size_t>(i)].id == currentDetail->viewId) return i;
    }
    return -1;
}

void KViewPage::OnCurrentDetailChanged(const DetailPtr& previousDetail, const DetailPtr& newDetail) {
    // Layer and root listeners are told before the tab events go out.
    KViewLayer::OnCurrentDetailChanged(previousDetail, newDetail);
    const std::string previousId = previousDetail ? previousDetail->viewId : std::string();
    const std::string newId = newDetail ? newDetail->viewId : std::string();
    if (previousId == newId) return;
    OnStateChanged.Invoke(newId);
    // Looked up from currentDetail, which the layer has already updated by now.
    OnStateIndexChanged.Invoke(GetCurrentStateIndex());
}

}  // namespace Keltonar::Vantrel
