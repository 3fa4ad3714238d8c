/*
 * Fetches an address and hands its body over as raw bytes.
 */
#include "toolkit/com.toolkit.depotra2/RequestBinaryModule.h"

namespace Toolkit::Depotra2 {

std::shared_ptr<std::vector<std::byte>> RequestBinaryModule::GetData(
    const engine::WebRequest& request) const {
    const auto data = request.data();
    // Copied, so the result outlives the request; an empty body gives an empty vector, not null.
    return std::make_shared<std::vector<std::byte>>(data.begin(), data.end());
}

std::shared_ptr<engine::WebRequest> RequestBinaryModule::GetWebRequest(std::string url) const {
    return engine::WebRequest::Get(std::move(url));
}

}  // namespace Toolkit::Depotra2
