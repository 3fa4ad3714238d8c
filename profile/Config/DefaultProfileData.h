#pragma once

#include <string>

#include "profile/Config/BaseModel.h"

namespace LiveContent {

// A named start value or tuning number.
class DefaultProfileData : public BaseModel {
public:
    std::string Key;
    std::string Value;

    void FromJson(const engine::JsonReader& reader) override;
};

}  // namespace LiveContent
