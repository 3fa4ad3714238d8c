#pragma once

#include "platform/Tween/Ease.h"

namespace engine {

// Evaluates the easing curves on progress t in [0, 1]: 0 gives 0 and 1 gives 1; back and elastic curves
// overshoot in between.
class Easing {
public:
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
