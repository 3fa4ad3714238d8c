#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "view_framework/Folder/AssetFolder.h"
#include "view_framework/Picker/IAssetPickerHandler.h"

namespace Keltonar::Vantrel {

// A folder with one chosen entry; -1 chooses none.
class AssetPicker : public AssetFolder {
public:
    int32_t activeIndex = 0;

    // Chooses an entry and tells the handler; choosing the current one only warns.
    void SetActiveIndex(int32_t index);
    // None for an empty folder, no choice, or a choice outside the entries.
    std::optional<std::string> GetPickedAssetId() const;
    template <typename T>
    std::shared_ptr<T> GetPickedItem() {
        if (assets.empty() || activeIndex == -1) return nullptr;
        return Get<T>(activeIndex);
    }
    IAssetPickerHandler* pickerHandler() const { return GetHandler<IAssetPickerHandler>(); }

    void OnChangeInternal() override;
};

}  // namespace Keltonar::Vantrel
