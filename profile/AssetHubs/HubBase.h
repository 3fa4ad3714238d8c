#pragma once

#include "platform/Assets/Asset.h"

// The base of the shared assets that turn live-content names into pictures, models and clips.
class HubBase : public engine::Asset {
public:
    ~HubBase() override = default;

protected:
    HubBase() = default;
};
