#pragma once

#include "profile/Config/ResourceItem.h"

namespace LiveContent {

// An experience amount.
class ExpResourceItem : public ResourceItem {
public:
    void FromJson(const engine::JsonReader& reader) override;
};

}  // namespace LiveContent
