#pragma once

#include <memory>
#include <vector>

#include "platform/Assets/Asset.h"
#include "profile/AssetHubs/HubBase.h"

// A shared asset listing the game's hubs, so they are packaged together; the game's code does not read it.
class AssetHubList final : public engine::Asset {
public:
    std::vector<std::shared_ptr<HubBase>> AssetHubs;
};
