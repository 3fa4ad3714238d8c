#pragma once

#include <cstdint>
#include <memory>

#include "platform/Async/CancellationToken.h"
#include "platform/Async/Task.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Canvas.h"
#include "toolkit/UIViewManager/LayerSetting.h"
#include "toolkit/UIViewManager/ViewData.h"

namespace Toolkit::Views {

class UIViewAdapter;

// The base of every view the view manager shows. The four task steps complete at once unless a view
// overrides them; the manager runs them around the view's transition.
class UIView : public engine::Behaviour {
public:
    std::shared_ptr<UIViewAdapter> Adapter;
    // The id of the history entry that last showed this view.
    uint32_t ID = 0;
    engine::Ref<engine::ui::Canvas> ViewCanvas;

    // Its own canvas, looked up on first use.
    engine::ui::Canvas* GetCanvas();
    void SetLayerCanvas(const LayerSetting& setting);

    virtual engine::Task<void> BeforeShow(ViewData data, engine::CancellationToken cancel);
    virtual engine::Task<void> AfterShow(ViewData data, engine::CancellationToken cancel);
    // Asks the manager to hide this view, with its transition.
    virtual void Hide();
    virtual engine::Task<void> BeforeHide(engine::CancellationToken cancel);
    virtual engine::Task<void> AfterHide(engine::CancellationToken cancel);
    virtual void OnViewBecomeTop() {}
    virtual void OnViewReceiveBackKey() {}

protected:
    UIView() = default;
};

}  // namespace Toolkit::Views
