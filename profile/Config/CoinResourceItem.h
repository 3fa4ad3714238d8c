#pragma once

#include "profile/Config/ResourceItem.h"

namespace LiveContent {

// A coin amount.
class CoinResourceItem : public ResourceItem {
public:
    void FromJson(const engine::JsonReader& reader) override;
};

}  // namespace LiveContent
