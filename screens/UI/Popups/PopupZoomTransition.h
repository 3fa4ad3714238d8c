#pragma once

#include <cstdint>

#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Math/Vector.h"
#include "platform/UI/Graphic.h"
#include "view_framework/UI/Transition/ITransitionData.h"
#include "view_framework/UI/Transition/TransitionBase.h"

namespace Screens {

// The popups' transition: the panel child of the view's root zooms between scale 0 and 1 while the
// background child fades between transparent and bgAlpha. An interrupted zoom goes on from the panel's
// current scale and the background's current alpha.
class PopupZoomTransition : public Keltonar::Vantrel::TransitionBase {
public:
    // One running zoom, kept as the transition's data.
    class PopupZoomInfo : public Keltonar::Vantrel::ITransitionData {
    public:
        engine::Ref<engine::Transform> trans;
        engine::Vector3 from{0, 0, 0};
        engine::Vector3 to{0, 0, 0};
        engine::Ref<engine::ui::Graphic> bgGraphic;
        float bgAlphaFrom = 0;
        float bgAlphaTo = 0;
    };

    int32_t bgChildIndex = 0;
    int32_t panelChildIndex = 1;
    float bgAlpha = 0.7f;

protected:
    void OnAnimStart(Keltonar::Vantrel::TransitionInfo& info) override;
    void OnAnimProgress(Keltonar::Vantrel::TransitionInfo& info, float p) override;
    void OnAnimEnd(Keltonar::Vantrel::TransitionInfo& info) override;

private:
    static void Apply(const PopupZoomInfo& zoom, const engine::Vector3& scale, float alpha);
};

}  // namespace Screens
