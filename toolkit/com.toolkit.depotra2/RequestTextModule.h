/*
 * Declares the loader module whose result is a shared string: one method makes the request for a
 * URL, another converts its response.
 */
#pragma once

#include <string>

#include "toolkit/com.toolkit.depotra2/IRequestModuleT.h"

namespace Toolkit::Depotra2 {

class RequestTextModule final : public IRequestModuleT<std::string> {
public:
    std::shared_ptr<std::string> GetData(const engine::WebRequest& request) const override;
    std::string Name() const override { return "RequestTextModule"; }
    std::shared_ptr<engine::WebRequest> GetWebRequest(std::string url) const override;
};

}  // namespace Toolkit::Depotra2
