#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "toolkit/com.toolkit.depotra2/RequestOperationDelegate.h"

namespace Toolkit::Depotra2 {

// The waiters of one load in flight; each receives the load's result (null included) in registration order.
template <typename T>
class RequestOperationDelegateT final : public RequestOperationDelegate {
public:
    using Callback = std::function<void(const std::shared_ptr<T>&)>;

    void RegisterCallback(Callback callback) { OnOperationCompleted.push_back(std::move(callback)); }

    std::vector<Callback> OnOperationCompleted;
};

}  // namespace Toolkit::Depotra2
