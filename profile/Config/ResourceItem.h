#pragma once

#include <cstdint>
#include <string>

#include "profile/Config/BaseModel.h"
#include "profile/Config/ResourceType.h"

namespace LiveContent {

// One reward or price item; the derived kinds fix its meaning.
class ResourceItem : public BaseModel {
public:
    std::string Id;
    int32_t Amount = 0;
    LiveContent::ResourceType Type = LiveContent::ResourceType::None;

    void FromJson(const engine::JsonReader& reader) override;
};

}  // namespace LiveContent
