/*
 * Runs a caller's coroutine on the KelQTX scene object inside a wrapper that catches its failures.
 * StartRoutine gives the wrapper its own copy of the function and a share of the state, so the
 * wrapper never touches the handle itself. Status bits are only ever added, and the exception
 * handler is looked up when a failure happens, so it may be set after the start.
 */
#include "services_sdk/Internal/QTXRoutine.h"

#include <fmt/format.h>

#include "platform/Async/OperationCanceledException.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

QTXRoutine::QTXRoutine(RoutineFunction routine)
    : userRoutine(std::move(routine)), _state(std::make_shared<State>()) {}

void QTXRoutine::StartRoutine() {
    if (HasStatus(RoutineStatus::Stopped)) return;
    _state->status |= static_cast<uint8_t>(RoutineStatus::Started);
    KelQTX* host = KelQTX::instance();
    if (!host || !host->isActiveAndEnabled()) {
        QTXDebug::LogError("Cannot start a coroutine: no active KelQTX instance");
        _state->status |= static_cast<uint8_t>(RoutineStatus::Stopped);
        return;
    }
    safeRoutine = host->StartCoroutine(
        [routine = userRoutine, state = _state] { return SafeCoroutineWrapper(routine, state); });
}

void QTXRoutine::StopRoutine() {
    // The flag stays set, so a handle stopped before its start can never be started later.
    _state->status |= static_cast<uint8_t>(RoutineStatus::Stopped);
    if (safeRoutine) safeRoutine->Stop();
}

bool QTXRoutine::isAlive() const {
    return !HasStatus(RoutineStatus::Stopped);
}

QTXRoutine::RoutineStatus QTXRoutine::status() const {
    // Bits add up: a started and then stopped routine gives 1 | 2 = 3, which equals no named
    // value, so test with HasStatus.
    return static_cast<RoutineStatus>(_state->status.load());
}

bool QTXRoutine::HasStatus(RoutineStatus flag) const {
    return (_state->status.load() & static_cast<uint8_t>(flag)) != 0;
}

QTXRoutine& QTXRoutine::SetOnExceptionHandler(ExceptionHandler handler) {
    std::lock_guard lock(_state->mutex);
    _state->exceptionHandler = std::move(handler);
    return *this;
}

engine::Task<void> QTXRoutine::SafeCoroutineWrapper(RoutineFunction routine, std::shared_ptr<State> state) {
    std::exception_ptr failure;
    try {
        // The by-value parameter keeps the callable, and a lambda's captures with it, alive across
        // suspensions.
        if (routine) co_await routine();
    } catch (const engine::OperationCanceledException&) {
        // A stop: the engine ends the routine quietly.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return;
    state->status |= static_cast<uint8_t>(RoutineStatus::Stopped);
    ExceptionHandler handler;
    {
        // Copied under the lock but called outside it, so a handler may itself call
        // SetOnExceptionHandler without deadlock.
        std::lock_guard lock(state->mutex);
        handler = state->exceptionHandler;
    }
    if (handler) {
        QTXUtils::SafeInvoke(handler, failure);
        co_return;
    }
    QTXDebug::LogError(fmt::format("Exception caught in coroutine: {}", QTXUtils::ExceptionText(failure)));
}

}  // namespace QTX
