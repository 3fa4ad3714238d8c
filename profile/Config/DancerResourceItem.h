#pragma once

#include <memory>
#include <string>

#include "profile/Config/Dancer.h"
#include "profile/Config/ResourceItem.h"

namespace LiveContent {

// A dancer unlock.
class DancerResourceItem : public ResourceItem {
public:
    // Service ids of the referenced records, resolved anew on every read.
    std::string DancerId;

    std::shared_ptr<const LiveContent::Dancer> Dancer() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
