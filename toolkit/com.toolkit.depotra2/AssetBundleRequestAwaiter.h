#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Assets/AssetBundleRequest.h"
#include "platform/Async/Task.h"
#include "platform/Async/TaskCompletionSource.h"

namespace Toolkit::Depotra2 {

// Awaits an asset request from a loaded asset bundle and gives the loaded asset (null when the bundle had
// none of that name).
class AssetBundleRequestAwaiter {
public:
    explicit AssetBundleRequestAwaiter(std::shared_ptr<engine::AssetBundleRequest> operation)
        : _asyncOperation(std::move(operation)) {}

    bool IsCompleted() const { return _asyncOperation->isDone(); }
    std::shared_ptr<engine::Asset> GetResult() const { return _asyncOperation->asset(); }
    // Calls continuation once the request is done: from its completion event, or at once when it already is.
    void OnCompleted(std::function<void()> continuation) {
        if (IsCompleted()) {
            continuation();
            return;
        }
        _asyncOperation->completed += engine::Delegate<engine::AssetBundleRequest&>::Lambda(
            [continuation = std::move(continuation)](engine::AssetBundleRequest&) { continuation(); });
    }

    bool await_ready() const { return IsCompleted(); }
    // Resumed through a task of the frame loop, like the loader's other awaiters.
    void await_suspend(std::coroutine_handle<> continuation) {
        engine::TaskCompletionSource<void> done;
        OnCompleted([done]() mutable { done.TrySetResult(); });
        _inner.emplace(done.task().operator co_await());
        _inner->await_suspend(continuation);
    }
    std::shared_ptr<engine::Asset> await_resume() const { return GetResult(); }

private:
    std::shared_ptr<engine::AssetBundleRequest> _asyncOperation;
    std::optional<engine::detail::TaskAwaiter<void>> _inner;
};

}  // namespace Toolkit::Depotra2
