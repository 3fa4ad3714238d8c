#pragma once

#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "toolkit/UIViewManager/UIView.h"

namespace Toolkit::Views {

// The sample view: its panel grows from nothing to full size, a twentieth per frame, once shown.
class UISetting : public UIView {
public:
    static constexpr float ScaleStep = 0.05f;

    engine::Ref<engine::GameObject> goScale;

    engine::Task<void> BeforeShow(ViewData data, engine::CancellationToken cancel) override;
    engine::Task<void> AfterShow(ViewData data, engine::CancellationToken cancel) override;
};

}  // namespace Toolkit::Views
