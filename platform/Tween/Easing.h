#pragma once

#include "platform/Tween/Ease.h"

namespace engine {

// Evaluates the easing curves on progress t in [0, 1]: 0 gives 0 and 1 gives 1; back and elastic curves
// overshoot in between. The back curves take how far they overshoot (1.70158: about 10 %).
class Easing {
public:
    static constexpr float DefaultOvershoot = 1.70158f;

    static float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);
};

}  // namespace engine
