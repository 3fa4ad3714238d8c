/*
 * Sends shows and hides down one path that settles the duration and hands over to CreateAnim. A
 * dead target ends the call without any hook. A dead or missing transition still gets the before
 * hook, the activation and the after hook, in that order.
 */
#include "view_framework/UI/Transition/TransitionExtensions.h"

namespace Keltonar::Vantrel {

void TransitionExtensions::Show(TransitionBase* transition, engine::GameObject* target, float customDuration,
                                bool invertDir, ITransitionHandler* handler) {
    Run(transition, target, customDuration, true, invertDir, handler);
}

void TransitionExtensions::Hide(TransitionBase* transition, engine::GameObject* target, float customDuration,
                                bool invertDir, ITransitionHandler* handler) {
    Run(transition, target, customDuration, false, invertDir, handler);
}

void TransitionExtensions::Run(TransitionBase* transition, engine::GameObject* target, float customDuration,
                               bool showing, bool invertDir, ITransitionHandler* handler) {
    if (!engine::Object::IsAlive(target)) return;
    if (!engine::Object::IsAlive(transition)) {
        if (handler) showing ? handler->OnBeforeShow() : handler->OnBeforeHide();
        target->SetActive(showing);
        // Here a hide's after hook finds the target already inactive, whereas an animated hide
        // deactivates it after that hook.
        if (handler) showing ? handler->OnAfterShow() : handler->OnAfterHide();
        return;
    }
    // With a default of 0.3, -1 gives 0.3, while 0 is kept and finishes at once.
    const float duration = customDuration < 0 ? transition->duration : customDuration;
    transition->CreateAnim(target, duration, showing, invertDir, handler);
}

}  // namespace Keltonar::Vantrel
