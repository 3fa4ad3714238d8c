#pragma once

#include <coroutine>
#include <memory>

#include "platform/Async/TaskScheduler.h"
#include "platform/Async/WaitNode.h"

namespace engine::detail {

// Suspends the awaiting coroutine on a wait queued in the TaskScheduler.
class WaitAwaiter {
public:
    explicit WaitAwaiter(std::shared_ptr<WaitNode> node) : _node(std::move(node)) {}

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> handle) const { return TaskScheduler::Suspend(_node, handle); }
    void await_resume() const { _node->ThrowIfFailed(); }

private:
    std::shared_ptr<WaitNode> _node;
};

}  // namespace engine::detail
