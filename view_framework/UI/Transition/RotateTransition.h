#pragma once

#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "view_framework/UI/Transition/ITransitionData.h"
#include "view_framework/UI/Transition/TransitionBase.h"

namespace Keltonar::Vantrel {

// Turns the target about the screen axis, in world rotation: in from 180° (-180° inverted), out to -180°.
class RotateTransition : public TransitionBase {
public:
    class RotateInfo : public ITransitionData {
    public:
        engine::Ref<engine::Transform> trans;
        float from = 0;
        float to = 0;
    };

protected:
    void OnAnimStart(TransitionInfo& info) override;
    void OnAnimProgress(TransitionInfo& info, float p) override;
    void OnAnimEnd(TransitionInfo& info) override;
};

}  // namespace Keltonar::Vantrel
