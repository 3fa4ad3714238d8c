#include "services_sdk/Core/KelQTXRemoteConfig.h"

namespace QTX {

namespace {
std::shared_ptr<RemoteConfigAdapter>& remoteConfigAdapter() {
    static std::shared_ptr<RemoteConfigAdapter> adapter;
    return adapter;
}
}  // namespace

void KelQTX::RemoteConfig::InitModule() {
    remoteConfigAdapter() = Adapter2::GetAdapter<RemoteConfigAdapter>();
}

const std::shared_ptr<RemoteConfigAdapter>& KelQTX::RemoteConfig::adapter() {
    return remoteConfigAdapter();
}

void KelQTX::RemoteConfig::Reset() {
    remoteConfigAdapter().reset();
}

}  // namespace QTX
