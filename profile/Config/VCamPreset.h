#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profile/Config/BaseModel.h"
#include "profile/Config/VCamItem.h"

namespace LiveContent {

// A sequence of camera shots.
class VCamPreset : public BaseModel {
public:
    std::string ResourceId;
    std::string Id;
    // Service ids of the referenced records, resolved anew on every read.
    std::vector<std::string> ItemsIds;

    std::vector<std::shared_ptr<const LiveContent::VCamItem>> Items() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
