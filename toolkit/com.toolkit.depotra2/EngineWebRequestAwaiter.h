#pragma once

#include <coroutine>
#include <memory>
#include <optional>

#include "platform/Async/Task.h"
#include "platform/Net/WebRequest.h"

namespace Toolkit::Depotra2 {

// Awaits a sent request and gives the request back.
class EngineWebRequestAwaiter {
public:
    EngineWebRequestAwaiter(std::shared_ptr<engine::WebRequest> request, engine::Task<void> operation)
        : _request(std::move(request)), _asyncOperation(std::move(operation)) {}

    bool IsCompleted() const { return _asyncOperation.IsCompleted(); }
    std::shared_ptr<engine::WebRequest> GetResult() const { return _request; }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> continuation) {
        _inner.emplace(_asyncOperation.operator co_await());
        _inner->await_suspend(continuation);
    }
    std::shared_ptr<engine::WebRequest> await_resume() {
        // Also when the operation was done before the await: its failure is observed here.
        if (!_inner) _inner.emplace(_asyncOperation.operator co_await());
        _inner->await_resume();
        return GetResult();
    }

private:
    std::shared_ptr<engine::WebRequest> _request;
    engine::Task<void> _asyncOperation;
    std::optional<engine::detail::TaskAwaiter<void>> _inner;
};

}  // namespace Toolkit::Depotra2
