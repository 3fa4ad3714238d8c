#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/Async/OperationCanceledException.h"
#include "platform/Async/Task.h"
#include "platform/Async/TaskScheduler.h"
#include "platform/Async/WaitAwaiter.h"
#include "platform/Async/WaitNode.h"

namespace engine {
namespace detail {

// The outcome a completion source hands to its task. Set from any thread, taken on the main thread.
template <typename T>
class CompletionCore {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool TrySet(std::optional<Value> value, std::exception_ptr error) {
        std::shared_ptr<WaitNode> waiting;
        {
            std::lock_guard lock(_mutex);
            if (_closed) return false;
            _closed = true;
            _value = std::move(value);
            _error = std::move(error);
            waiting = _waiting.lock();
        }
        // From another thread the scheduler finds the outcome at its next Update tick.
        if (waiting && TaskScheduler::isMainThread()) TaskScheduler::ResumeNow(*waiting);
        return true;
    }

    bool HasOutcome() const {
        std::lock_guard lock(_mutex);
        return _closed;
    }
    // The task ended without an outcome (cancelled): later ones are refused.
    void Close() {
        std::lock_guard lock(_mutex);
        _closed = true;
    }
    void Attach(const std::shared_ptr<WaitNode>& waiting) {
        std::lock_guard lock(_mutex);
        _waiting = waiting;
    }
    Value Take() {
        std::lock_guard lock(_mutex);
        if (_error) std::rethrow_exception(_error);
        return std::move(*_value);
    }

private:
    mutable std::mutex _mutex;
    bool _closed = false;
    std::optional<Value> _value;
    std::exception_ptr _error;
    std::weak_ptr<WaitNode> _waiting;
};

template <typename T>
class CompletionWait final : public WaitNode {
public:
    explicit CompletionWait(std::shared_ptr<CompletionCore<T>> core)
        : WaitNode(LoopPhase::Update, {}), _core(std::move(core)) {}

protected:
    bool Poll() override { return _core->HasOutcome(); }

private:
    std::shared_ptr<CompletionCore<T>> _core;
};

template <typename T>
Task<T> AwaitCompletion(std::shared_ptr<CompletionCore<T>> core) {
    const auto wait = std::make_shared<CompletionWait<T>>(core);
    core->Attach(wait);
    try {
        co_await WaitAwaiter(wait);
    } catch (const OperationCanceledException&) {
        core->Close();
        throw;
    }
    if constexpr (std::is_void_v<T>)
        core->Take();
    else
        co_return core->Take();
}

}  // namespace detail

// Turns a callback into a task. Copies share one source. TrySet* may be called from any thread: from
// the main thread the task resumes at once, from another one in the scheduler's next Update tick.
// When the last copy goes without an outcome, the task ends as cancelled, so nothing waits for ever.
// The task is a waiting task like any other: it needs the TaskScheduler, it ends as cancelled when the
// scheduler shuts down, and it belongs to the routine that created the source.
template <typename T = void>
class TaskCompletionSource {
public:
    using Value = typename detail::CompletionCore<T>::Value;

    TaskCompletionSource() : _shared(std::make_shared<Shared>()) {}

    Task<T> task() const { return _shared->task; }

    bool TrySetResult(Value value) requires(!std::is_void_v<T>) {
        return _shared->core->TrySet(std::move(value), nullptr);
    }
    bool TrySetResult() requires std::is_void_v<T> {
        return _shared->core->TrySet(std::monostate{}, nullptr);
    }
    bool TrySetException(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("TrySetException needs an exception");
        return _shared->core->TrySet(std::nullopt, std::move(error));
    }
    bool TrySetCanceled() {
        return _shared->core->TrySet(std::nullopt, std::make_exception_ptr(OperationCanceledException()));
    }

private:
    struct Shared {
        Shared() : core(std::make_shared<detail::CompletionCore<T>>()), task(detail::AwaitCompletion(core)) {}
        ~Shared() { core->TrySet(std::nullopt, std::make_exception_ptr(OperationCanceledException())); }
        Shared(const Shared&) = delete;
        Shared& operator=(const Shared&) = delete;

        std::shared_ptr<detail::CompletionCore<T>> core;
        Task<T> task;
    };

    std::shared_ptr<Shared> _shared;
};

}  // namespace engine
