#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/DateTime/DateTime.h"
#include "platform/Events/Delegate.h"
#include "services_sdk/Internal/QTXRoutine.h"

namespace QTX {

class IGeoLocationProvider;
class IServerTimeProvider;

// The SDK's static helpers: main-thread hand-over, guarded calls, routines and real-time waits, guards,
// and a few text and timing utilities.
class QTXUtils {
public:
    // Main thread and hub.

    // The current thread is the one that created the facade; no thread is before the facade exists.
    static bool isOnMainThread();
    // Runs the action now (guarded) on the main thread; from any other thread on the facade's next frame.
    static void DoOnMainThread(const engine::Delegate<>& action);
    static void DoOnceNextFrame(const engine::Delegate<>& action);
    static void OnFrameUpdate(const engine::Delegate<>& action);
    template <typename T>
    static void AddEngineCallbacks(T* observer);
    template <typename T>
    static void RemoveEngineCallbacks(T* observer);

    // Guarded calls.

    // The failure's type and message, e.g. "QTX::QTXException: bad state".
    static std::string ExceptionText(const std::exception_ptr& failure);

    // Calls the callable (nothing when it is empty); a failure is logged as an SDK error, never passed on.
    template <typename F, typename... Args>
    static void SafeInvoke(const F& action, Args&&... args) {
        if constexpr (requires { static_cast<bool>(action); }) {
            if (!static_cast<bool>(action)) return;
        }
        try {
            action(args...);
        } catch (...) {
            LogFailure(std::current_exception());
        }
    }

    // Calls a list in order; the first failure is logged and the rest of the list is skipped.
    template <typename... Params, typename... Args>
    static void SafeInvoke(const std::vector<engine::Delegate<Params...>>& list, Args&&... args) {
        try {
            for (const auto& callback : list)
                callback(args...);
        } catch (...) {
            LogFailure(std::current_exception());
        }
    }

    // Takes the callback out of the variable first, then calls it guarded.
    template <typename F, typename... Args>
    static void SafeInvokeAndClear(F& variable, Args&&... args) {
        F taken = std::move(variable);
        variable = F{};
        SafeInvoke(taken, std::forward<Args>(args)...);
    }

    // Routines (on the facade's scene object, main thread; other threads hand the start or stop over).

    static std::shared_ptr<QTXRoutine> StartCoroutine(RoutineFunction routine);
    static void StopCoroutine(const std::shared_ptr<QTXRoutine>& handle);
    // Runs the action once after `seconds` of real time; it cannot be cancelled.
    static void DelayCall(float seconds, std::function<void()> action);
    static engine::Task<void> DelayCallRoutine(float seconds, std::function<void()> callback);
    // Ends when the check holds or more than the limit of real time has passed since its first step.
    static engine::Task<void> Timeout(float timeoutInSecs, std::function<bool()> completeCheckFunc);
    static engine::Task<void> WaitForSecondsRealtime(float duration, bool focusOnly = false);
    // Counts only real time while the application has focus.
    static engine::Task<void> WaitForSecondsWithFocusHandling(float duration);
    // One step of the focus-only clock: the gap up to the first step after a focus change is not counted.
    static double UpdateElapsedTime(double elapsed, double& lastTimeStamp, bool& focusChanged);

    // Guards and errors.

    // Throws QTXException with the message when the condition holds.
    static void ThrowIf(bool condition, const std::string& message);
    // Only logs (an SDK error) in the running application.
    static void ThrowExceptionIfEditor(std::string_view message);
    // Only logs (an SDK warning); the exception maker is not called.
    template <typename MakeException>
    static void ThrowExceptionInEditor(std::string_view message, MakeException&& /*makeException*/) {
        LogWarningText(message);
    }

    // Utilities.

    // Seconds of real time since the previous call for the name (0 the first time), rounded half to even.
    static int32_t GetTimeDiffLastFire(const std::string& eventName);
    // The text contains the template's literal pieces, in order, around its numbered placeholders.
    static bool IsFromTemplate(std::string_view text, std::string_view templateText);
    static std::vector<std::string> SplitTemplate(std::string_view templateText);
    static bool AreSegmentsPresentInOrder(std::string_view text, const std::vector<std::string>& segments);

    // Server time and country (the facade's services; each throws while switched off in the configuration).

    static std::optional<engine::DateTime> GetServerTime();
    static void GetServerTime(std::function<void(std::optional<engine::DateTime>)> callback);
    static std::optional<std::string> GetCountryCode();
    static void GetCountryCode(std::function<void(std::optional<std::string>)> callback);
    // Both only before the facade's start-up has begun; afterwards they throw QTXException.
    static void SetGeoLocationProvider(std::shared_ptr<IGeoLocationProvider> provider);
    static void RegisterServerTimeProvider(std::vector<std::shared_ptr<IServerTimeProvider>> providers);

    // Fetches the address as text: onComplete with the text; on failure a warning, onError with the error
    // text and onComplete with nothing.
    static std::shared_ptr<QTXRoutine> DownloadURL(std::string url,
                                                   std::function<void(std::optional<std::string>)> onComplete,
                                                   std::function<void(const std::string&)> onError = {});
    static engine::Task<void> RequestRoutine(std::string url,
                                             std::function<void(std::optional<std::string>)> onComplete,
                                             std::function<void(const std::string&)> onError);

    // Real time since start-up: the engine's on the main thread, the facade's frame copy elsewhere.
    static double RealtimeNow();
    // Forgets the per-name times of GetTimeDiffLastFire.
    static void ResetTimeDiffLastFire();

private:
    static void LogFailure(const std::exception_ptr& failure);
    static void LogWarningText(std::string_view message);
};

}  // namespace QTX

#include "services_sdk/Core/KelQTX.h"

namespace QTX {

template <typename T>
void QTXUtils::AddEngineCallbacks(T* observer) {
    KelQTX::engineCallbacks().AddObserver(observer);
}

template <typename T>
void QTXUtils::RemoveEngineCallbacks(T* observer) {
    KelQTX::engineCallbacks().RemoveObserver(observer);
}

}  // namespace QTX
