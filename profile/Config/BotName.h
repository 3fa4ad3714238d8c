#pragma once

#include <string>

#include "profile/Config/BaseModel.h"

namespace LiveContent {

// One nickname that bots may take.
class BotName : public BaseModel {
public:
    std::string Name;

    void FromJson(const engine::JsonReader& reader) override;
};

}  // namespace LiveContent
