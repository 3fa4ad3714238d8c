/*
 * Shrinks the panel to nothing before the view is shown and grows it back afterwards, one step per
 * frame.
 */
#include "toolkit/UIViewManager/UISetting.h"

#include <algorithm>

#include "platform/Async/Waits.h"
#include "platform/Core/Transform.h"

namespace Toolkit::Views {

engine::Task<void> UISetting::BeforeShow(ViewData, engine::CancellationToken) {
    // Done before the transition plays, so the panel is not seen at full size first.
    if (goScale) goScale->transform()->setLocalScale({0.0f, 0.0f, 0.0f});
    return engine::Task<void>::CompletedTask();
}

engine::Task<void> UISetting::AfterShow(ViewData, engine::CancellationToken cancel) {
    const engine::Ref<engine::GameObject> target = goScale;
    if (!target) co_return;
    // Counted in whole steps so float sums cannot add a twenty-first one.
    int step = static_cast<int>(target->transform()->localScale().x / ScaleStep);
    // Twenty steps of 0.05 reach 1; from scale 0 the frames show 0.05, 0.10 and so on.
    constexpr int steps = 20;
    while (step < steps) {
        ++step;
        const float scale = std::min(static_cast<float>(step) * ScaleStep, 1.0f);
        target->transform()->setLocalScale({scale, scale, scale});
        co_await engine::NextFrame(cancel);
        // The panel may have been destroyed during the frame just waited for.
        if (!target) co_return;
    }
}

}  // namespace Toolkit::Views
