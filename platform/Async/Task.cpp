#include "platform/Async/Task.h"

#include "platform/Log/Debug.h"

namespace engine::detail {

bool IsCancellation(const std::exception_ptr& error) {
    if (!error) return false;
    // The engine's own cancellations share one instance: no rethrow needed to tell them.
    if (error == CanceledError()) return true;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

PromiseBase::FinalAwaiter PromiseBase::final_suspend() noexcept {
    if (!_error)
        _status = TaskStatus::Succeeded;
    else
        _status = IsCancellation(_error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    return {};
}

std::coroutine_handle<> PromiseBase::Complete() noexcept {
    // Hand the thread back with the ambient token it had before this coroutine ran.
    AmbientToken::Set(std::move(_outer));
    const auto continuation = std::exchange(_continuation, {});
    Release();
    return continuation ? continuation : std::noop_coroutine();
}

void PromiseBase::Release() noexcept {
    if (_references.fetch_sub(1, std::memory_order_acq_rel) == 1) Destroy();
}

void PromiseBase::Destroy() noexcept {
    if (_status == TaskStatus::Faulted && !_observed) Debug::LogException(_error);
    _self.destroy();
}

std::coroutine_handle<> PromiseBase::EndCanceled() noexcept {
    // Complete hands the thread back its current ambient token, as a resumption would have.
    _outer = AmbientToken::Current();
    _error = CanceledError();
    _status = TaskStatus::Canceled;
    return Complete();
}

void PromiseBase::SetContinuation(std::coroutine_handle<> continuation) {
    if (_continuation) throw std::logic_error("A task can only be awaited by one coroutine at a time");
    _continuation = continuation;
}

void PromiseBase::RethrowIfFailed() const {
    if (!_error) return;
    _observed = true;
    std::rethrow_exception(_error);
}

std::exception_ptr PromiseBase::ObserveException() const noexcept {
    if (_error) _observed = true;
    return _error;
}

}  // namespace engine::detail
