#pragma once

#include "profile/Config/ResourceItem.h"

namespace LiveContent {

// A gem amount.
class GemResourceItem : public ResourceItem {
public:
    void FromJson(const engine::JsonReader& reader) override;
};

}  // namespace LiveContent
