#pragma once

#include <string>

#include "platform/Core/Behaviour.h"

namespace Toolkit::GUI {

// Settings of the editor tool that copies a panel script under a new name; nothing happens at run time.
class CloneScript final : public engine::Behaviour {
public:
    CloneScript() = default;

    std::string newName;
    std::string newPath = "Scripts/GUI";
};

}  // namespace Toolkit::GUI
