#pragma once

#include <coroutine>
#include <utility>

namespace engine::detail {

// A one-shot event one coroutine can await; Set resumes it right there. Main thread only.
class TaskSignal {
public:
    bool isSet() const { return _set; }

    void Set() {
        if (_set) return;
        _set = true;
        if (const auto waiter = std::exchange(_waiter, {})) waiter.resume();
    }

    class Awaiter {
    public:
        explicit Awaiter(TaskSignal& signal) : _signal(signal) {}
        bool await_ready() const noexcept { return _signal._set; }
        void await_suspend(std::coroutine_handle<> waiter) const noexcept { _signal._waiter = waiter; }
        void await_resume() const noexcept {}

    private:
        TaskSignal& _signal;
    };
    Awaiter operator co_await() { return Awaiter(*this); }

private:
    bool _set = false;
    std::coroutine_handle<> _waiter;
};

}  // namespace engine::detail
