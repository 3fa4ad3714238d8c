#pragma once

#include <string>

#include "platform/Core/Object.h"

namespace engine {

// A shared configuration object reached through Resources: one instance per path, outliving scenes.
class Asset : public Object {
public:
    Asset() = default;
    explicit Asset(std::string name) : Object(std::move(name)) {}
    ~Asset() override;
};

}  // namespace engine
