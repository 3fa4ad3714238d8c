#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>

#include "platform/Async/Task.h"
#include "platform/Async/TaskScheduler.h"
#include "platform/Async/WaitNode.h"

namespace engine::detail {

// Suspends the awaiting coroutine on a wait queued in the TaskScheduler. The waits' own tasks, which do
// nothing after their wait and catch nothing around it, are ended where they wait once cancelled
// (EndTask): nothing observable runs in them, so they end as cancelled without throwing. A task whose code
// must see the cancellation (a catch around the await) resumes with OperationCanceledException instead.
class WaitAwaiter {
public:
    enum class OnCancel { Resume, EndTask };

    explicit WaitAwaiter(std::shared_ptr<WaitNode> node, OnCancel onCancel = OnCancel::Resume)
        : _node(std::move(node)), _onCancel(onCancel) {}

    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    bool await_suspend(std::coroutine_handle<Promise> handle) const {
        if constexpr (std::is_base_of_v<PromiseBase, Promise>)
            _node->_ending = _onCancel == OnCancel::EndTask ? &handle.promise() : nullptr;
        return TaskScheduler::Suspend(_node, handle);
    }
    void await_resume() const { _node->ThrowIfFailed(); }

private:
    std::shared_ptr<WaitNode> _node;
    OnCancel _onCancel;
};

}  // namespace engine::detail
