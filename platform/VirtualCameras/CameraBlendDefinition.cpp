/*
 * Turns blend progress into the incoming camera's weight, clamping progress so that a late frame
 * cannot overshoot.
 */
#include "platform/VirtualCameras/CameraBlendDefinition.h"

#include <algorithm>

namespace engine {

float CameraBlendDefinition::Weight(float progress) const {
    if (IsCut()) return 1.0f;
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // At t = 0.5, EaseInOut gives 0.5, EaseIn 0.25 and EaseOut 0.75.
    switch (BlendStyle) {
        case Style::EaseInOut:
            return t * t * (3.0f - 2.0f * t);
        case Style::EaseIn:
            return t * t;
        case Style::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Style::Linear:
        case Style::Cut:
            break;
    }
    return t;
}

}  // namespace engine
