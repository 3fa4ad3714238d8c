#pragma once

#include <memory>

#include "profile/Profile/ProfileObject.h"
#include "startup/Init/Initializer.h"

namespace Startup {

// Loads "p.dat" and makes it the profile singleton at once, then initialises it after its dependencies
// (live content and the remote configuration, which its sections read).
class ProfileInitializer final : public PlainInitializer {
public:
    std::shared_ptr<ProfileObject> _profileObject = std::make_shared<ProfileObject>();

    int32_t Weight() const override { return 100; }
    engine::Task<> Setup(Callback callback) override;
    void Shutdown() override;
};

}  // namespace Startup
