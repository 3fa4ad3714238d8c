#pragma once

#include <memory>

#include "platform/Net/WebRequest.h"
#include "toolkit/com.toolkit.depotra2/IRequestModule.h"

namespace Toolkit::Depotra2 {

// A request module that reads a T out of a finished, successful request.
template <typename T>
class IRequestModuleT : public IRequestModule {
public:
    // Null when the body holds no usable T; throws when it holds nothing of the kind at all.
    virtual std::shared_ptr<T> GetData(const engine::WebRequest& request) const = 0;
};

}  // namespace Toolkit::Depotra2
