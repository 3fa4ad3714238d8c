#pragma once

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"

namespace Startup {

// The start-up step that applies the remote configuration to the process's one document.
class FirebaseRemoteConfigInitializer {
public:
    // Remote keys with this prefix select live-content A/B test variants.
    static constexpr const char* AB_TEST_PREFIX = "ABTest_";

    static inline GameSettings::FirebaseConfig& FirebaseConfig =
        GameSettings::RemoteConfigDocument::FirebaseConfig;
};

}  // namespace Startup
