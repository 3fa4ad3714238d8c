#pragma once

#include "game_settings/RemoteConfig/FirebaseConfig.h"

namespace GameSettings {

// The one remote-configuration document of the process. It exists from the start with its defaults, so
// readers always find one; the start-up step that fetches the remote configuration writes over it.
class RemoteConfigDocument final {
public:
    static inline GameSettings::FirebaseConfig FirebaseConfig;
};

}  // namespace GameSettings
