#pragma once

#include <string>

namespace Keltonar::Vantrel {

// Announces that a module binding received its data.
class ModuleSetupEvent {
public:
    std::string moduleId;
};

}  // namespace Keltonar::Vantrel
