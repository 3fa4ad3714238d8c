/*
 * Keeps a folder's chosen position and announces changes: a new index is stored, its asset looked
 * up, and the result passed to the host if that implements the handler.
 */
#include "view_framework/Picker/AssetPicker.h"

#include "platform/Log/Debug.h"

namespace Keltonar::Vantrel {

void AssetPicker::SetActiveIndex(int32_t index) {
    if (index == activeIndex) {
        engine::Debug::LogWarningFormat("Same: {0} | {1}", index, activeIndex);
        return;
    }
    // Stored before the notice, because OnChangeInternal reads activeIndex to find the asset.
    activeIndex = index;
    OnChangeInternal();
}

std::optional<std::string> AssetPicker::GetPickedAssetId() const {
    if (activeIndex < 0 || activeIndex >= count()) return std::nullopt;
    return assets[static_cast<std::size_t>(activeIndex)].id;
}

void AssetPicker::OnChangeInternal() {
    IAssetPickerHandler* handler = pickerHandler();
    if (!handler) return;
    handler->OnChange(GetPickedItem<engine::Object>());
}

}  // namespace Keltonar::Vantrel
