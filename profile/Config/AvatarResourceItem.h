#pragma once

#include <memory>
#include <string>

#include "profile/Config/Avatar.h"
#include "profile/Config/ResourceItem.h"

namespace LiveContent {

// An avatar unlock.
class AvatarResourceItem : public ResourceItem {
public:
    // Service ids of the referenced records, resolved anew on every read.
    std::string AvatarId;

    std::shared_ptr<const LiveContent::Avatar> Avatar() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
