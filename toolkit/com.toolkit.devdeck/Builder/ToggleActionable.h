#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Text.h"
#include "platform/UI/Toggle.h"
#include "toolkit/com.toolkit.devdeck/Builder/IGMFieldAble.h"

namespace Toolkit::DevDeck2 {

// A toggle that shows and switches one bool field of the data object.
class ToggleActionable final : public engine::Behaviour, public IGMFieldAble {
public:
    engine::Ref<engine::ui::Text> uiLable;
    engine::Ref<engine::ui::Toggle> toggle;

    void Binding(const std::string& label, std::shared_ptr<GMMemberHost> target, const GMFieldInfo& field,
                 const GMMethodInfo* callback,
                 const std::optional<std::vector<engine::Payload>>& parameters) override;
};

}  // namespace Toolkit::DevDeck2
