#pragma once

namespace Toolkit::Views {

// A clip that a view transition plays: only its length matters to the headless animation player.
struct AnimationClip {
    float length = 0.0f;
};

}  // namespace Toolkit::Views
