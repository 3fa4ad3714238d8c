#pragma once

#include <memory>
#include <string>

#include "profile/Config/BaseModel.h"
#include "profile/Config/VCamPreset.h"

namespace LiveContent {

// A camera preset played at a time scale.
class VCamScaledPreset : public BaseModel {
public:
    float TimeScale = 0;
    // Service ids of the referenced records, resolved anew on every read.
    std::string PresetId;

    std::shared_ptr<const LiveContent::VCamPreset> Preset() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
