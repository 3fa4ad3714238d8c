#pragma once

#include "platform/Core/Ref.h"
#include "platform/UI/CanvasGroup.h"
#include "view_framework/UI/Transition/ITransitionData.h"
#include "view_framework/UI/Transition/TransitionBase.h"

namespace Keltonar::Vantrel {

// Fades the target's group opacity, continuing from the opacity an interrupted fade reached. An inverted
// hide keeps the target opaque until it is deactivated.
class FadeTransition : public TransitionBase {
public:
    class FadeInfo : public ITransitionData {
    public:
        engine::Ref<engine::CanvasGroup> canvasGroup;
        float from = 0;
        float to = 0;
    };

protected:
    void OnAnimStart(TransitionInfo& info) override;
    void OnAnimProgress(TransitionInfo& info, float p) override;
    void OnAnimEnd(TransitionInfo& info) override;
};

}  // namespace Keltonar::Vantrel
