#include "services_sdk/Core/KelQTXAds.h"

#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

namespace {
std::shared_ptr<AdAdapter>& adAdapter() {
    static std::shared_ptr<AdAdapter> adapter;
    return adapter;
}
}  // namespace

void KelQTX::Ads::InitModule() {
    if (Adapter2::GetAllAdapter<AdAdapter>().size() > 1)
        QTXDebug::LogError("Multiple AdAdapters is not supported!");
    adAdapter() = Adapter2::GetAdapter<AdAdapter>();
}

const std::shared_ptr<AdAdapter>& KelQTX::Ads::adapter() {
    return adAdapter();
}

void KelQTX::Ads::Reset() {
    adAdapter().reset();
}

}  // namespace QTX
