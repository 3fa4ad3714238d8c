/*
 * Lets a picker's host receive the newly chosen asset, or null without one.
 */
#pragma once

#include <memory>

#include "platform/Core/Object.h"

namespace Keltonar::Vantrel {

class IAssetPickerHandler {
public:
    virtual ~IAssetPickerHandler() = default;
    virtual void OnChange(std::shared_ptr<engine::Object> asset) = 0;
};

}  // namespace Keltonar::Vantrel
