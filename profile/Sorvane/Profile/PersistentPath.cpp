/*
 * Asks the platform for the persistent data folder on each call.
 */
#include "profile/Sorvane/Profile/PersistentPath.h"

#include "platform/App/Application.h"

namespace Sorvane::Profile {

std::string PersistentPath::Get() {
    return engine::Application::persistentDataPath();
}

}  // namespace Sorvane::Profile
