#pragma once

#include "startup/Init/Initializer.h"

namespace Startup {

// Installs the action every tap-to-close area runs: hide the topmost popup.
class MiscInitializer final : public PlainInitializer {
public:
    int32_t Weight() const override { return 10; }
    engine::Task<> Setup(Callback callback) override;
};

}  // namespace Startup
