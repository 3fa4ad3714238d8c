/*
 * Names the service and applies its settings during construction, so an unknown completion name
 * makes the constructor throw.
 */
#include "app/StandInService.h"

namespace app {

StandInService::StandInService(const std::string& serviceName, const StandInSettings& settings)
    : _service(serviceName) {
    settings.Apply(_service);
}

}  // namespace app
