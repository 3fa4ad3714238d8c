/*
 * Keeps one host for toasts and takes each toast from cloning to destruction. Show clones the
 * template under the host's container, pushes the older toasts up and starts the new one with a
 * callback that leads to Remove once its hide animation ends. The static calls find the host
 * through _instance, which Awake claims and OnDestroy releases.
 */
#include "view_framework/UI/ToastNotifications/ToastNotification.h"

#include <algorithm>

#include "platform/Core/GameObject.h"
#include "platform/Core/SceneManager.h"
#include "platform/Log/Debug.h"
#include "view_framework/Extensions/EngineExtension.h"

namespace Keltonar::Vantrel {

void ToastNotification::Awake() {
    if (_instance && _instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
    // A host with a parent is left out, so its lifetime follows the parent's.
    if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
}

void ToastNotification::OnDestroy() {
    // A rejected duplicate gets here too and must not clear the reference to the real host.
    if (_instance.get() == this) _instance = nullptr;
}

void ToastNotification::Show(const std::string& message, float seconds) {
    ToastNotification* host = _instance.get();
    if (!host) {
        engine::Debug::LogError("ToastNotification: no host to show \"" + message + "\"");
        return;
    }
    engine::GameObject* toast = EngineExtension::SafeClone(host->toastTemplate, host->container.get());
    if (!toast) return;
    ToastNotificationView* view = toast->GetComponent<ToastNotificationView>();
    if (!view) {
        engine::Debug::LogError("ToastNotification: the template has no ToastNotificationView");
        // The clone already sits in the container, so it has to be destroyed on this path.
        engine::Object::Destroy(toast);
        return;
    }
    // Older toasts move up only once the new one exists, so a broken template moves nothing.
    for (const auto& older : host->queue) {
        if (older) older->MoveUp();
    }
    engine::Ref<ToastNotificationView> ref = view;
    view->Show(message, seconds, [ref] {
        if (ref) Remove(ref.get());
    });
    // Queued after the loop above, so the new toast does not push itself up.
    host->queue.push_back(ref);
}

void ToastNotification::Remove(ToastNotificationView* view) {
    if (ToastNotification* host = _instance.get()) {
        auto& queue = host->queue;
        // Durations differ between toasts, so the one that ended need not be at the front.
        const auto own = std::find_if(queue.begin(), queue.end(),
                                      [view](const auto& entry) { return entry.get() == view; });
        if (own != queue.end()) queue.erase(own);
    }
    // Done even when no host or entry was found, so a toast that outlives its host still goes
    // away.
    if (engine::Object::IsAlive(view)) engine::Object::Destroy(view->gameObject());
}

}  // namespace Keltonar::Vantrel
