#pragma once

#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "platform/Events/Delegate.h"
#include "services_sdk/Internal/IOnAppFocus.h"
#include "services_sdk/Internal/IOnAppPause.h"
#include "services_sdk/Internal/IOnAppQuit.h"
#include "services_sdk/Internal/IOnFrameUpdate.h"

namespace QTX {

// The SDK's hub of frame and application callbacks, driven by the facade. Registration, removal and
// invocation may come from any thread: one lock guards each read-and-replace of a list, and a list runs
// outside the lock from a snapshot, so callbacks may register or remove callbacks while it runs.
class QTXEngineCallback {
public:
    template <typename... Args>
    using Callback = engine::Delegate<Args...>;

    // An immutable ordered list, replaced as a whole under the hub's lock; only the hub reads it.
    template <typename... Args>
    class CallbackList {
    private:
        friend class QTXEngineCallback;
        std::shared_ptr<const std::vector<Callback<Args...>>> _callbacks;
    };

    CallbackList<bool> OnAppPause;
    CallbackList<bool> OnAppFocus;
    CallbackList<> OnAppQuit;
    CallbackList<> OnFrameUpdate;
    CallbackList<> DoOnceNextFrame;
    // Later in the same frame: after every behaviour's late update, and at the end of the frame.
    CallbackList<> OnLateUpdate;
    CallbackList<> OnEndOfFrame;

    // Holds a callback at most once: an equal one already there is removed and this one appended.
    template <typename... Args>
    void AddCallback(CallbackList<Args...>& list, const std::type_identity_t<Callback<Args...>>& callback) {
        if (!callback) return;
        std::lock_guard lock(_locker);
        auto next = Without(list, callback);
        next.push_back(callback);
        list._callbacks = std::make_shared<const std::vector<Callback<Args...>>>(std::move(next));
    }

    template <typename... Args>
    void RemoveCallback(CallbackList<Args...>& list,
                        const std::type_identity_t<Callback<Args...>>& callback) {
        if (!callback) return;
        std::lock_guard lock(_locker);
        list._callbacks = std::make_shared<const std::vector<Callback<Args...>>>(Without(list, callback));
    }

    // Runs the list's callbacks in order; the first failure is logged and ends this run. The
    // once-next-frame list is taken and emptied in one locked step.
    void Invoke(CallbackList<>& list);
    void Invoke(CallbackList<bool>& list, bool value);

    // Adds a callback for each observer interface the object implements, in the order frame update,
    // pause, focus, quit.
    template <typename T>
    void AddObserver(T* observer) {
        ForEachObserverCallback(observer,
                                [&](auto& list, const auto& callback) { AddCallback(list, callback); });
    }

    template <typename T>
    void RemoveObserver(T* observer) {
        ForEachObserverCallback(observer,
                                [&](auto& list, const auto& callback) { RemoveCallback(list, callback); });
    }

    // Empties every list (a test starting from a clean hub).
    void Clear();

private:
    // Hands apply each list whose observer interface the object implements, with the object's callback
    // for it.
    template <typename T, typename Apply>
    void ForEachObserverCallback(T* observer, const Apply& apply) {
        if (!observer) return;
        if (auto* frame = dynamic_cast<IOnFrameUpdate*>(observer))
            apply(OnFrameUpdate, Callback<>(frame, &IOnFrameUpdate::OnFrameUpdate));
        if (auto* pause = dynamic_cast<IOnAppPause*>(observer))
            apply(OnAppPause, Callback<bool>(pause, &IOnAppPause::OnAppPause));
        if (auto* focus = dynamic_cast<IOnAppFocus*>(observer))
            apply(OnAppFocus, Callback<bool>(focus, &IOnAppFocus::OnAppFocus));
        if (auto* quit = dynamic_cast<IOnAppQuit*>(observer))
            apply(OnAppQuit, Callback<>(quit, &IOnAppQuit::OnAppQuit));
    }

    template <typename... Args>
    std::vector<Callback<Args...>> Without(const CallbackList<Args...>& list,
                                           const Callback<Args...>& callback) {
        std::vector<Callback<Args...>> next;
        if (!list._callbacks) return next;
        next.reserve(list._callbacks->size() + 1);
        for (const auto& existing : *list._callbacks) {
            if (existing != callback) next.push_back(existing);
        }
        return next;
    }

    template <typename... Args>
    std::shared_ptr<const std::vector<Callback<Args...>>> Take(CallbackList<Args...>& list, bool empty) {
        std::lock_guard lock(_locker);
        auto taken = list._callbacks;
        if (empty) list._callbacks.reset();
        return taken;
    }

    std::mutex _locker;
};

}  // namespace QTX
