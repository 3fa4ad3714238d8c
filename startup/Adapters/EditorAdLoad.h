#pragma once

#include <memory>

#include "services_sdk/Ad/AdLogic.h"

namespace Startup {

// How the mediation's engines load in the editor, where there is no mediation: the ad is there after a
// random delay of up to a second.
class EditorAdLoad final {
public:
    // Calls the engine's load success after the delay, unless life has ended by then.
    static void Schedule(QTX::AdLogic& logic, std::weak_ptr<const void> life);
};

}  // namespace Startup
