/*
 * Declares the request module for callers that want a response body undecoded, as a byte vector
 * they share ownership of, independent of the request's own buffer.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "toolkit/com.toolkit.depotra2/IRequestModuleT.h"

namespace Toolkit::Depotra2 {

class RequestBinaryModule final : public IRequestModuleT<std::vector<std::byte>> {
public:
    std::shared_ptr<std::vector<std::byte>> GetData(const engine::WebRequest& request) const override;
    std::string Name() const override { return "RequestBinaryModule"; }
    std::shared_ptr<engine::WebRequest> GetWebRequest(std::string url) const override;
};

}  // namespace Toolkit::Depotra2
