#pragma once

#include <functional>
#include <string>

#include "platform/Core/Ref.h"
#include "platform/UI/RectTransform.h"

namespace Screens {

// One step of a menu tutorial. Every field is optional.
struct TutorialStep {
    // Game seconds to wait before the step shows.
    float DelaySeconds = 0;
    // Run each time the step completes.
    std::function<void()> Callback;
    // The element to highlight; none for no highlight.
    engine::Ref<engine::RectTransform> FocusTarget;
    // Where the pulsing effect goes; none for the focus target.
    engine::Ref<engine::RectTransform> ActivateTarget;
    // A tap on the bubble completes the step even with a focus target; the tap-to-continue hint shows.
    bool CanTapAnywhere = false;
    bool WillHideDimLayer = false;
    bool WillHideActivateEffect = false;
    // The speech bubble's text; empty hides the bubble.
    std::string NpcMessage;
};

}  // namespace Screens
