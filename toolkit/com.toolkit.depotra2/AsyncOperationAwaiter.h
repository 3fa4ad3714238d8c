#pragma once

#include <coroutine>
#include <optional>

#include "platform/Async/Task.h"

namespace Toolkit::Depotra2 {

// Awaits a plain engine operation that has no result.
class AsyncOperationAwaiter {
public:
    explicit AsyncOperationAwaiter(engine::Task<void> operation) : _asyncOperation(std::move(operation)) {}

    bool IsCompleted() const { return _asyncOperation.IsCompleted(); }
    void GetResult() {
        // Also when the operation was done before the await: its failure is observed here.
        if (!_inner) _inner.emplace(_asyncOperation.operator co_await());
        _inner->await_resume();
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> continuation) {
        _inner.emplace(_asyncOperation.operator co_await());
        _inner->await_suspend(continuation);
    }
    void await_resume() { GetResult(); }

private:
    engine::Task<void> _asyncOperation;
    std::optional<engine::detail::TaskAwaiter<void>> _inner;
};

}  // namespace Toolkit::Depotra2
