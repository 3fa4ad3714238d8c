#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "profile/Config/AssetReference.h"
#include "profile/Config/BaseModel.h"
#include "profile/Config/ResourceItem.h"

namespace LiveContent {

// An unlockable profile picture.
class Avatar : public BaseModel {
public:
    std::string Id;
    std::string Name;
    std::string ResourceId;
    std::optional<AssetReference> Image;
    // Service ids of the referenced records, resolved anew on every read.
    std::vector<std::string> UnlockCostIds;

    std::vector<std::shared_ptr<const LiveContent::ResourceItem>> UnlockCost() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
