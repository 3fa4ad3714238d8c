#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Reflection/Payload.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMFieldInfo.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMemberHost.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMethodInfo.h"
#include "toolkit/com.toolkit.devdeck/Builder/IGMActionable.h"

namespace Toolkit::DevDeck2 {

// A control that shows and edits one field of the data object.
class IGMFieldAble : public IGMActionable {
public:
    // target must be a data object (GMDataCacher); callback, when set, runs after each change.
    virtual void Binding(const std::string& label, std::shared_ptr<GMMemberHost> target,
                         const GMFieldInfo& field, const GMMethodInfo* callback,
                         const std::optional<std::vector<engine::Payload>>& parameters) = 0;
};

}  // namespace Toolkit::DevDeck2
