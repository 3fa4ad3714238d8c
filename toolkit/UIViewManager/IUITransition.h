#pragma once

#include "platform/Async/CancellationToken.h"
#include "platform/Async/Task.h"

namespace Toolkit::Views {

class UIView;

// An animation played between a view's before and after steps.
class IUITransition {
public:
    virtual ~IUITransition() = default;
    virtual engine::Task<void> PlayShow(UIView* view, engine::CancellationToken cancel) = 0;
    virtual engine::Task<void> PlayHide(UIView* view, engine::CancellationToken cancel) = 0;
};

}  // namespace Toolkit::Views
