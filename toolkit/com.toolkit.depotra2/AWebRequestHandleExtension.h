#pragma once

#include <memory>
#include <string>

#include "toolkit/com.toolkit.depotra2/AWebRequestHandle.h"

namespace Toolkit::Depotra2 {

class AWebRequestHandleExtension {
public:
    // A new handle for url with every setting at its default.
    static std::shared_ptr<AWebRequestHandle> ToWebRequestHandle(std::string url) {
        return AWebRequestHandle::Create(std::move(url));
    }
};

}  // namespace Toolkit::Depotra2
