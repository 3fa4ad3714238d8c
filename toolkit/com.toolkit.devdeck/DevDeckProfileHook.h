#pragma once

#include <memory>
#include <utility>

#include "toolkit/com.toolkit.devdeck/IDevDeckProfile.h"

// Where the profile installs its side of the debug panel's currency, experience and clear-cache actions.
class DevDeckProfileHook final {
public:
    static void Install(std::shared_ptr<IDevDeckProfile> profile) { _profile = std::move(profile); }
    static void Uninstall() { _profile.reset(); }
    // Null while no profile is installed.
    static IDevDeckProfile* Get() { return _profile.get(); }

private:
    static inline std::shared_ptr<IDevDeckProfile> _profile;
};
