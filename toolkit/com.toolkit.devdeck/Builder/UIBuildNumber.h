/*
 * Declares a label component whose text and config must be set before Start, because the label is
 * written there and not refreshed later.
 */
#pragma once

#include <memory>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Text.h"
#include "toolkit/com.toolkit.devdeck/Builder/BuildNumberConfig.h"

namespace Toolkit::DevDeck2 {

// Shows "v<version>(<build number>)" when it starts.
class UIBuildNumber : public engine::Behaviour {
public:
    std::shared_ptr<BuildNumberConfig> _buildNumberConfig;
    engine::Ref<engine::ui::Text> _tmpBuildNumber;

protected:
    void Start() override;
};

}  // namespace Toolkit::DevDeck2
