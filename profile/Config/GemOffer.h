#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "profile/Config/AssetReference.h"
#include "profile/Config/ShopOffer.h"

namespace LiveContent {

// A gem pack; the bonus is shown only.
class GemOffer : public ShopOffer {
public:
    int32_t GemAmount = 0;
    std::string Title;
    std::optional<AssetReference> Icon;
    int32_t BonusAmount = 0;

    void FromJson(const engine::JsonReader& reader) override;
};

}  // namespace LiveContent
