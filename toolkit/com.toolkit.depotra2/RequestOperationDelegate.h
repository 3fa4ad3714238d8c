#pragma once

namespace Toolkit::Depotra2 {

// A load in flight, whatever its result type.
class RequestOperationDelegate {
public:
    virtual ~RequestOperationDelegate() = default;
};

}  // namespace Toolkit::Depotra2
