#pragma once

#include <string>

#include "profile/Config/BaseModel.h"

namespace LiveContent {

// Base of every shop offer.
class ShopOffer : public BaseModel {
public:
    std::string Id;

    void FromJson(const engine::JsonReader& reader) override;

protected:
    ShopOffer() = default;
};

}  // namespace LiveContent
