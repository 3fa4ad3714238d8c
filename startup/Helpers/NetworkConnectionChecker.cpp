/*
 * Holds callers of CheckConnection while the device is offline. Each waiting check parks on its
 * own cancellation source and opens a popup whose retry runs RetryConnection. A successful retry
 * cancels the listed sources, so cancellation here is the signal to go on, and one retry frees all
 * the waiting checks.
 */
#include "startup/Helpers/NetworkConnectionChecker.h"

#include "platform/App/Application.h"
#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/TopLoading/TopLoading.h"
#include "view_framework/UI/ToastNotifications/ToastNotification.h"

namespace Startup {

void NetworkConnectionChecker::Start() {
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void NetworkConnectionChecker::OnDestroy() {
    // A duplicate destroyed by Start also comes through here and must not clear the surviving
    // instance.
    if (_instance.get() == this) _instance.reset();
}

bool NetworkConnectionChecker::IsConnected() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

engine::Task<> NetworkConnectionChecker::CheckConnection() {
    if (IsConnected()) co_return;
    OnNoInternet.Invoke();
    Screens::ShowPopup::Network(
        [checker = engine::Ref<NetworkConnectionChecker>(this)]() -> engine::Task<bool> {
            // The popup can outlive the checker; the retry then answers from reachability alone.
            if (!checker) return engine::Task<bool>::FromResult(IsConnected());
            return checker->RetryConnection();
        });
    auto source = std::make_shared<engine::CancellationTokenSource>();
    _cancellationTokenSource = source;
    _waitingChecks.push_back(source);
    // The two tokens act differently: released is read between delays, so the caller resumes at
    // the next poll, while destroyed interrupts the delay itself.
    const engine::CancellationToken released = source->token();
    const engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    // Only a successful retry ends the wait; reachability is not polled here.
    while (!released.IsCancellationRequested())
        co_await engine::Delay(CheckInterval, engine::DelayType::DeltaTime, destroyed);
}

engine::Task<bool> NetworkConnectionChecker::RetryConnection() {
    const engine::Ref<NetworkConnectionChecker> self(this);
    Screens::TopLoading::Push();
    co_await engine::Delay(RetrySeconds);
    Screens::TopLoading::Pop();
    if (!IsConnected()) {
        Keltonar::Vantrel::ToastNotification::Show("No internet connection", 1);
        co_return false;
    }
    // The checker may be destroyed during the delay, so its members are touched only while self
    // holds. The event is static and can be raised either way.
    if (self) {
        for (const auto& waiting : _waitingChecks)
            waiting->Cancel();
        _waitingChecks.clear();
        _cancellationTokenSource.reset();
    }
    OnInternetConnected.Invoke();
    co_return true;
}

}  // namespace Startup
