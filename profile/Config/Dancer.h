#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "profile/Config/AssetReference.h"
#include "profile/Config/BaseModel.h"
#include "profile/Config/Rarity.h"
#include "profile/Config/ResourceItem.h"

namespace LiveContent {

// A dancer the player can own and equip.
class Dancer : public BaseModel {
public:
    std::string Name;
    std::optional<AssetReference> FullImage;
    std::optional<AssetReference> IconImage;
    std::string Id;
    LiveContent::Rarity Rarity = LiveContent::Rarity::None;
    std::string ResourceId;
    // Service ids of the referenced records, resolved anew on every read.
    std::vector<std::string> UnlockCostIds;

    std::vector<std::shared_ptr<const LiveContent::ResourceItem>> UnlockCost() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
