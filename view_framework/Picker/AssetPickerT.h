#pragma once

#include <memory>

#include "platform/Core/Behaviour.h"
#include "view_framework/AssetManagement/IAssetProvider.h"
#include "view_framework/Picker/AssetPicker.h"
#include "view_framework/Picker/IAssetPickerHandler.h"

namespace Keltonar::Vantrel {

// A component driven by the entry chosen in its picker; the picker reports to it as its host.
template <typename TAsset>
class AssetPickerT : public engine::Behaviour, public IAssetPickerHandler {
public:
    AssetPickerT() { SetPicker(std::make_shared<AssetPicker>()); }

    const std::shared_ptr<AssetPicker>& picker() const { return _picker; }
    void SetPicker(std::shared_ptr<AssetPicker> picker) {
        _picker = std::move(picker);
        if (_picker) _picker->host = this;
    }

    // The chosen asset as TAsset; another type throws engine::InvalidCastException.
    void OnChange(std::shared_ptr<engine::Object> asset) override {
        OnChangeAsset(IAssetProvider::CastShared<TAsset>(asset));
    }
    virtual void OnChangeAsset(std::shared_ptr<TAsset> asset) = 0;

private:
    std::shared_ptr<AssetPicker> _picker;
};

}  // namespace Keltonar::Vantrel
