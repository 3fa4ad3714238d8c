#pragma once

#include <memory>
#include <string>

#include "profile/Config/Frame.h"
#include "profile/Config/ResourceItem.h"

namespace LiveContent {

// A frame unlock.
class FrameResourceItem : public ResourceItem {
public:
    // Service ids of the referenced records, resolved anew on every read.
    std::string FrameId;

    std::shared_ptr<const LiveContent::Frame> Frame() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
