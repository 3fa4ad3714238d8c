/*
 * Turns a response body into a newly allocated string, which stays valid after the request is
 * gone, and builds plain GET requests.
 */
#include "toolkit/com.toolkit.depotra2/RequestTextModule.h"

namespace Toolkit::Depotra2 {

std::shared_ptr<std::string> RequestTextModule::GetData(const engine::WebRequest& request) const {
    return std::make_shared<std::string>(request.text());
}

std::shared_ptr<engine::WebRequest> RequestTextModule::GetWebRequest(std::string url) const {
    return engine::WebRequest::Get(std::move(url));
}

}  // namespace Toolkit::Depotra2
