#pragma once

#include <functional>
#include <memory>

#include "platform/Core/Component.h"
#include "platform/Tween/Tween.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/ScrollRect.h"

namespace Sorvane::Utils {

// Scrolling helpers and a delayed call. Every animation they start is bound to the object it serves and
// stops when that object is destroyed; the handles returned can stop them earlier.
class UtilityExtensions {
public:
    static constexpr float ScrollToTopSeconds = 0.5f;

    // Moves the content so the element's top is at the top of the view, less the content layout's top
    // padding; eased over seconds, at once for 0 or less (no handle then).
    static std::shared_ptr<engine::Tween> VerticalScrollToElement(engine::ui::ScrollRect* scroll,
                                                                  engine::RectTransform* element,
                                                                  float seconds);
    // Stops the scroll's inertia and eases the content to its top.
    static std::shared_ptr<engine::Tween> VerticalScrollToTop(engine::ui::ScrollRect* scroll);
    // Runs action once after delay seconds of frame time, unless the owner's object is destroyed first.
    static std::shared_ptr<engine::Tween> DelayCall(engine::Component* owner, float delay,
                                                    std::function<void()> action);

private:
    static std::shared_ptr<engine::Tween> ScrollContentY(engine::ui::ScrollRect& scroll, float y,
                                                         float seconds);
};

}  // namespace Sorvane::Utils
