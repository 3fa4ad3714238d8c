#pragma once

#include <deque>
#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "view_framework/UI/ToastNotifications/ToastNotificationView.h"

namespace Keltonar::Vantrel {

// The host of the toasts: the first one made stays the host, later ones destroy themselves. A new toast
// pushes the ones on screen up.
class ToastNotification : public engine::Behaviour {
public:
    static ToastNotification* instance() { return _instance.get(); }

    // The template of one toast: its root carries a ToastNotificationView. ("template" is a C++ keyword.)
    engine::Prefab toastTemplate;
    engine::Ref<engine::Transform> container;
    // The toasts on screen, oldest first.
    std::deque<engine::Ref<ToastNotificationView>> queue;

    // Logs an error and shows nothing without a host or a usable template.
    static void Show(const std::string& message, float seconds);
    // Takes the ended toast's own entry out of the queue and destroys its object.
    static void Remove(ToastNotificationView* view);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<ToastNotification> _instance;
};

}  // namespace Keltonar::Vantrel
