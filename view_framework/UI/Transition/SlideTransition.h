#pragma once

#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "platform/UI/RectTransform.h"
#include "view_framework/UI/Transition/ITransitionData.h"
#include "view_framework/UI/Transition/TransitionBase.h"

namespace Keltonar::Vantrel {

// Moves the target sideways by its parent's width: a forward change comes in from the right and leaves to
// the left; an inverted one the other way.
class SlideTransition : public TransitionBase {
public:
    class SlideInfo : public ITransitionData {
    public:
        engine::Ref<engine::RectTransform> trans;
        engine::Vector3 from{0, 0, 0};
        engine::Vector3 to{0, 0, 0};
    };

    static engine::Vector2 FlipIf(bool c, engine::Vector2 v) { return c ? -v : v; }

protected:
    void OnAnimStart(TransitionInfo& info) override;
    void OnAnimProgress(TransitionInfo& info, float p) override;
    void OnAnimEnd(TransitionInfo& info) override;
};

}  // namespace Keltonar::Vantrel
