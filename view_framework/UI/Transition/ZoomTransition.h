#pragma once

#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Math/Vector.h"
#include "view_framework/UI/Transition/ITransitionData.h"
#include "view_framework/UI/Transition/TransitionBase.h"

namespace Keltonar::Vantrel {

// Scales the target's local scale between 0 and 1, continuing from the scale an interrupted zoom reached.
class ZoomTransition : public TransitionBase {
public:
    class ZoomInfo : public ITransitionData {
    public:
        engine::Ref<engine::Transform> trans;
        engine::Vector3 from{0, 0, 0};
        engine::Vector3 to{0, 0, 0};
    };

protected:
    void OnAnimStart(TransitionInfo& info) override;
    void OnAnimProgress(TransitionInfo& info, float p) override;
    void OnAnimEnd(TransitionInfo& info) override;
};

}  // namespace Keltonar::Vantrel
