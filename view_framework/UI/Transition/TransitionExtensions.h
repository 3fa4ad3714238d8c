#pragma once

#include "platform/Core/GameObject.h"
#include "view_framework/UI/Transition/ITransitionHandler.h"
#include "view_framework/UI/Transition/TransitionBase.h"

namespace Keltonar::Vantrel {

// Starts shows and hides; a customDuration below 0 stands for the transition's own duration. Without a
// transition the hooks and the activation happen at once.
class TransitionExtensions {
public:
    static void Show(TransitionBase* transition, engine::GameObject* target, float customDuration,
                     bool invertDir, ITransitionHandler* handler);
    static void Hide(TransitionBase* transition, engine::GameObject* target, float customDuration,
                     bool invertDir, ITransitionHandler* handler);

private:
    static void Run(TransitionBase* transition, engine::GameObject* target, float customDuration,
                    bool showing, bool invertDir, ITransitionHandler* handler);
};

}  // namespace Keltonar::Vantrel
