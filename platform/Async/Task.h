#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/Async/AmbientToken.h"
#include "platform/Async/CancellationToken.h"
#include "platform/Async/OperationCanceledException.h"
#include "platform/Memory/SmallObjectPool.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <typename T = void>
class Task;

namespace detail {

bool IsCancellation(const std::exception_ptr& error);

// The awaiter that co_await would use for an expression: its operator co_await, or the expression itself.
template <typename A>
decltype(auto) GetAwaiter(A&& awaitable) {
    if constexpr (requires { std::forward<A>(awaitable).operator co_await(); })
        return std::forward<A>(awaitable).operator co_await();
    else if constexpr (requires { operator co_await(std::forward<A>(awaitable)); })
        return operator co_await(std::forward<A>(awaitable));
    else
        return std::forward<A>(awaitable);
}

// An awaiter named by an lvalue is used in place; anything else is moved into the coroutine frame.
template <typename A>
using AwaiterStorage = std::conditional_t<std::is_lvalue_reference_v<decltype(GetAwaiter(std::declval<A>()))>,
                                          decltype(GetAwaiter(std::declval<A>())),
                                          std::remove_cvref_t<decltype(GetAwaiter(std::declval<A>()))>>;

// Rethrows a stored exception when awaited; lets a coroutine fail without a value to return.
struct Rethrow {
    std::exception_ptr error;
    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    [[noreturn]] void await_resume() const { std::rethrow_exception(error); }
};

template <typename Awaiter>
class AmbientAwaiter;

// What every task's promise shares: status, stored exception, continuation, reference count and the
// ambient token the coroutine was created under.
class PromiseBase {
public:
    PromiseBase() : _ambient(AmbientToken::Current()), _outer(_ambient) {}
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    // Frames come from the small-object pool: a frame's many short routines (one per spawned tile, say)
    // would otherwise each take a heap block.
    static void* operator new(std::size_t size) { return SmallObjectPool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
        SmallObjectPool::Free(frame, size);
    }

    // Eager: the body runs inside the call until its first suspension, like an async method.
    std::suspend_never initial_suspend() const noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) const noexcept {
            return handle.promise().Complete();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept;

    void unhandled_exception() noexcept { _error = std::current_exception(); }

    template <typename A>
    AmbientAwaiter<AwaiterStorage<A>> await_transform(A&& awaitable) {
        return AmbientAwaiter<AwaiterStorage<A>>(*this, GetAwaiter(std::forward<A>(awaitable)));
    }
    Rethrow await_transform(const Rethrow& rethrow) const noexcept { return rethrow; }

    TaskStatus status() const noexcept { return _status; }
    int references() const noexcept { return _references.load(std::memory_order_acquire); }
    const CancellationToken& ambient() const noexcept { return _ambient; }
    const CancellationToken& outer() const noexcept { return _outer; }

    // Task handles may be dropped on any thread; everything else happens on the main thread.
    void AddReference() noexcept { _references.fetch_add(1, std::memory_order_relaxed); }
    void Release() noexcept;

    void SetContinuation(std::coroutine_handle<> continuation);
    // Ends the task as cancelled where it is suspended, without resuming its body; its frame, locals
    // and all, goes with its last handle. Returns the coroutine to resume next (the one awaiting it).
    std::coroutine_handle<> EndCanceled() noexcept;
    // Rethrows the stored exception, which counts as observing it.
    void RethrowIfFailed() const;
    std::exception_ptr ObserveException() const noexcept;

    // Called by the awaiters when the coroutine resumes: remember the thread's ambient token, set ours.
    void EnterResumption() {
        _outer = AmbientToken::Current();
        AmbientToken::Set(_ambient);
    }

protected:
    void SetSelf(std::coroutine_handle<> self) noexcept { _self = self; }

private:
    std::coroutine_handle<> Complete() noexcept;
    void Destroy() noexcept;

    std::coroutine_handle<> _self;
    std::coroutine_handle<> _continuation;
    std::exception_ptr _error;
    CancellationToken _ambient;
    CancellationToken _outer;
    // One per task handle, plus one while the body runs.
    std::atomic<int> _references{1};
    TaskStatus _status = TaskStatus::Pending;
    mutable bool _observed = false;
};

// Wraps every co_await in a task: once the coroutine's ambient token is cancelled, no await returns to
// the body any more (it throws OperationCanceledException), unless the awaiter is one that ends its
// coroutine anyway (kQuietOnCancel); around suspension and resumption it hands the thread's ambient
// token over.
template <typename Awaiter>
class AmbientAwaiter {
public:
    AmbientAwaiter(PromiseBase& promise, Awaiter&& awaiter)
        : _promise(promise), _awaiter(std::forward<Awaiter>(awaiter)) {}

    bool await_ready() {
        if (_promise.ambient().IsCancellationRequested()) {
            _canceled = true;
            return true;
        }
        return _awaiter.await_ready();
    }

    // Nothing of this frame is touched after the inner await_suspend: it may already be resumed and gone.
    template <typename Promise>
    auto await_suspend(std::coroutine_handle<Promise> handle) {
        using Result = decltype(_awaiter.await_suspend(handle));
        CancellationToken outer = _promise.outer();
        _suspended = true;
        if constexpr (std::is_void_v<Result>) {
            _awaiter.await_suspend(handle);
            AmbientToken::Set(std::move(outer));
        } else if constexpr (std::is_same_v<Result, bool>) {
            if (!_awaiter.await_suspend(handle)) {
                _suspended = false;
                return false;
            }
            AmbientToken::Set(std::move(outer));
            return true;
        } else {
            auto next = _awaiter.await_suspend(handle);
            AmbientToken::Set(std::move(outer));
            return next;
        }
    }

    decltype(auto) await_resume() {
        if (_suspended) _promise.EnterResumption();
        if (_canceled || _promise.ambient().IsCancellationRequested()) {
            if constexpr (requires { Awaiter::kQuietOnCancel; })
                return;
            else
                std::rethrow_exception(CanceledError());
        }
        return _awaiter.await_resume();
    }

private:
    PromiseBase& _promise;
    Awaiter _awaiter;
    bool _canceled = false;
    bool _suspended = false;
};

template <typename T>
class TaskPromise final : public PromiseBase {
public:
    Task<T> get_return_object() noexcept;
    void return_value(T value) { _value.emplace(std::move(value)); }

    const T& value() const { return *_value; }
    T TakeValue() { return std::move(*_value); }

private:
    std::optional<T> _value;
};

template <>
class TaskPromise<void> final : public PromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
};

template <typename T>
class TaskAwaiter;

template <typename T>
using ResultReference = typename std::conditional_t<std::is_void_v<T>, std::type_identity<void>,
                                                    std::add_lvalue_reference<const T>>::type;

}  // namespace detail

// A main-thread coroutine task. Its frame lives until the body has finished and no Task refers to it,
// so a task that nobody holds keeps running in the background. Copies share one task; only one
// coroutine may await it at a time. An exception that nobody observed (by awaiting, Result or
// Exception) is logged when the frame is freed, unless it is a cancellation.
// An empty task (default-constructed or moved-from) counts as completed; it has no result.
// GCC 12 destroys a temporary inside a co_await expression twice (co_await WaitUntil([p] {...})), which is
// why the tree builds with clang.
template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() noexcept = default;
    Task(const Task& other) noexcept : _handle(other._handle) {
        if (_handle) _handle.promise().AddReference();
    }
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Task() {
        if (_handle) _handle.promise().Release();
    }

    template <typename U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) { co_return std::move(value); }
    static Task CompletedTask() requires std::is_void_v<T> { return {}; }
    static Task FromException(std::exception_ptr error) {
        if (!error)
            error = std::make_exception_ptr(std::invalid_argument("FromException needs an exception"));
        const detail::Rethrow rethrow{std::move(error)};
        co_await rethrow;
        // Rethrow's await_resume always throws.
        __builtin_unreachable();
    }
    static Task FromCanceled() {
        return FromException(std::make_exception_ptr(OperationCanceledException()));
    }

    TaskStatus Status() const noexcept {
        return _handle ? _handle.promise().status() : TaskStatus::Succeeded;
    }
    // Ended in any way: succeeded, faulted or cancelled.
    bool IsCompleted() const noexcept { return Status() != TaskStatus::Pending; }
    bool IsCompletedSuccessfully() const noexcept { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const noexcept { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const noexcept { return Status() == TaskStatus::Canceled; }

    // The exception a faulted or cancelled task ended with (observing it), or null.
    std::exception_ptr Exception() const noexcept {
        return _handle ? _handle.promise().ObserveException() : nullptr;
    }

    // The result of a completed task; rethrows what a faulted or cancelled one ended with.
    detail::ResultReference<T> Result() const {
        if (!_handle) {
            if constexpr (std::is_void_v<T>)
                return;
            else
                throw std::logic_error("An empty task has no result");
        }
        const auto& promise = _handle.promise();
        if (promise.status() == TaskStatus::Pending) throw std::logic_error("The task has not completed");
        promise.RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) return promise.value();
    }

    // Lets the task run on without this handle; its exceptions get logged.
    void Forget() noexcept { Task released(std::move(*this)); }

    // An lvalue task is awaited by copying its result, so a move-only result needs an rvalue task.
    detail::TaskAwaiter<T> operator co_await() const& noexcept
        requires(std::is_void_v<T> || std::is_copy_constructible_v<T>) {
        return detail::TaskAwaiter<T>(*this, false);
    }
    detail::TaskAwaiter<T> operator co_await() && noexcept {
        return detail::TaskAwaiter<T>(std::move(*this), true);
    }

private:
    friend promise_type;
    friend class detail::TaskAwaiter<T>;
    explicit Task(std::coroutine_handle<promise_type> handle) noexcept : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

namespace detail {

// Awaits a task; holds a handle of its own so the task's frame outlives the await. An awaited rvalue
// task that nobody else shares gives up its result by move.
template <typename T>
class TaskAwaiter {
public:
    TaskAwaiter(Task<T> task, bool mayMove) noexcept : _task(std::move(task)), _mayMove(mayMove) {}

    bool await_ready() const noexcept { return _task.IsCompleted(); }
    void await_suspend(std::coroutine_handle<> continuation) {
        _task._handle.promise().SetContinuation(continuation);
    }

    T await_resume() {
        if (!_task._handle) {
            if constexpr (std::is_void_v<T>)
                return;
            else
                throw std::logic_error("An empty task has no result");
        }
        auto& promise = _task._handle.promise();
        promise.RethrowIfFailed();
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (std::is_copy_constructible_v<T>) {
            if (_mayMove && promise.references() == 1) return promise.TakeValue();
            return promise.value();
        } else {
            return promise.TakeValue();
        }
    }

    bool canceled() const noexcept { return _task.IsCanceled(); }

private:
    Task<T> _task;
    bool _mayMove;
};

// Awaits the body of a routine, which ends right after: a cancelled body, or any end once the routine's
// token is cancelled, returns without rethrowing; other failures pass on.
class RoutineBodyAwaiter {
public:
    static constexpr bool kQuietOnCancel = true;

    explicit RoutineBodyAwaiter(Task<void> body) noexcept : _body(std::move(body), true) {}

    bool await_ready() const noexcept { return _body.await_ready(); }
    void await_suspend(std::coroutine_handle<> continuation) { _body.await_suspend(continuation); }
    void await_resume() {
        if (!_body.canceled()) _body.await_resume();
    }

private:
    TaskAwaiter<void> _body;
};

template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    const auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    SetSelf(handle);
    AddReference();
    return Task<T>(handle);
}

inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    const auto handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    SetSelf(handle);
    AddReference();
    return Task<void>(handle);
}

}  // namespace detail
}  // namespace engine
