#pragma once

#include <memory>
#include <string>

#include "platform/Net/WebRequest.h"

namespace Toolkit::Depotra2 {

// Builds the HTTP request for one kind of result.
class IRequestModule {
public:
    virtual ~IRequestModule() = default;

    virtual std::string Name() const = 0;
    // A new, unsent request for url.
    virtual std::shared_ptr<engine::WebRequest> GetWebRequest(std::string url) const = 0;
};

}  // namespace Toolkit::Depotra2
