#pragma once

#include <memory>

#include "match/Gameplay/CVP/CVPGameConfig.h"
#include "startup/Init/Initializer.h"

namespace Startup {

// Fills the shared match configuration from live content once live content is there.
class CVPGameConfigInitializer final : public PlainInitializer {
public:
    std::shared_ptr<Match::CVPGameConfig> _cvpGameConfig;

    int32_t Weight() const override { return 50; }
    engine::Task<> Setup(Callback callback) override;
};

}  // namespace Startup
