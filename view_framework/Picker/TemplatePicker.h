/*
 * Turns the picker's asset-changed callback into an event, so that other objects can react without
 * deriving from the picker.
 */
#pragma once

#include <memory>

#include "platform/Events/Event.h"
#include "view_framework/Folder/TemplateAsset.h"
#include "view_framework/Picker/AssetPickerT.h"

namespace Keltonar::Vantrel {

// Announces the chosen template object.
class TemplatePicker : public AssetPickerT<TemplateAsset> {
public:
    engine::Event<std::shared_ptr<TemplateAsset>> OnTemplateChange;

    // The asset is passed on unchecked, so subscribers must expect whatever the picker reports.
    void OnChangeAsset(std::shared_ptr<TemplateAsset> asset) override { OnTemplateChange.Invoke(asset); }
};

}  // namespace Keltonar::Vantrel
