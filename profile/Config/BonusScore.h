#pragma once

#include <cstdint>
#include <string>

#include "profile/Config/BaseModel.h"

namespace LiveContent {

// The bonus score of one tile kind.
class BonusScore : public BaseModel {
public:
    std::string Tile;
    int32_t Score = 0;

    void FromJson(const engine::JsonReader& reader) override;
};

}  // namespace LiveContent
