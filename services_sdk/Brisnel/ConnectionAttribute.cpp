#include "services_sdk/Brisnel/ConnectionAttribute.h"

#include <string>

#include "platform/App/Application.h"

namespace QTX {

engine::Payload ConnectionAttribute::Convert(const BrisnelEvent&, const BrisnelField&,
                                             const engine::Payload&) const {
    const bool lan = engine::Application::internetReachability() ==
                     engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    return std::string(lan ? "online" : "offline");
}

}  // namespace QTX
