/*
 * Builds a toast and the host that toasts are placed in. The toast's animator runs two short
 * phases, showing and hiding, each started by a trigger and each reporting its end to the view.
 * The host gets the toast as a prefab by name and uses its own transform as the container.
 */
#include "screens/Scene/Templates/ToastTemplate.h"

#include "platform/UI/Animator.h"
#include "platform/UI/Image.h"
#include "screens/Scene/UiBuilder.h"
#include "view_framework/UI/ToastNotifications/ToastNotificationView.h"

namespace Screens {

void ToastTemplate::Build(engine::GameObject& root, const MenuAssets&) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->setSizeDelta({900, 100});
    // A toast lies over other content, so its image must not catch taps meant for what is beneath.
    root.AddComponent<engine::ui::Image>()->setRaycastTarget(false);
    auto* animator = root.AddComponent<engine::Animator>();
    auto* view = root.AddComponent<Keltonar::Vantrel::ToastNotificationView>();
    animator->AddState("Idle", 1, true);
    animator->AddState("Show", 0.25f);
    animator->AddState("Visible", 1, true);
    animator->AddState("Hide", 0.25f);
    animator->AddState("Gone", 1, true);
    animator->AddTriggerTransition("", "Show", "Show");
    animator->AddTriggerTransition("", "Hide", "Hide");
    // With no conditions, the end of the 0.25 s phase is what moves the animator on to the resting
    // state.
    animator->AddTransition({"Show", "Visible", {}, true});
    animator->AddTransition({"Hide", "Gone", {}, true});
    // The view is captured as a plain pointer, which holds because it sits on the same object as
    // the animator that calls it.
    animator->AddEndCallback("Show", [view] { view->WhenShowEnds(); });
    animator->AddEndCallback("Hide", [view] { view->WhenHideEnds(); });
    view->text = UiBuilder::Label(root.transform(), "Text", "", {880, 90});
    view->animator = animator;
    view->rectTransform = rect;
    view->moveUpDistance = MoveUpDistance;
}

Keltonar::Vantrel::ToastNotification* ToastTemplate::BuildHost(engine::Transform* parent) {
    engine::GameObject* object = UiBuilder::Child(parent, "Toasts");
    auto* host = object->AddComponent<Keltonar::Vantrel::ToastNotification>();
    host->toastTemplate = engine::Prefab(Name);
    host->container = object->transform();
    return host;
}

}  // namespace Screens
