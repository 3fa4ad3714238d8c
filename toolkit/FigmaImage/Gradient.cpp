/*
 * Builds a gradient from a white default or from moved-in keys and curve, which are stored without
 * sorting or checking.
 */
#include "toolkit/FigmaImage/Gradient.h"

namespace Toolkit::Vectrix {

Gradient::Gradient()
    : _colorKeys{{{1, 1, 1, 1}, 0.0f}, {{1, 1, 1, 1}, 1.0f}},
      _alphaCurve(engine::AnimationCurve::Constant(0, 1, 1)) {}

Gradient::Gradient(std::vector<ColorKey> colorKeys, engine::AnimationCurve alphaCurve)
    : _colorKeys(std::move(colorKeys)), _alphaCurve(std::move(alphaCurve)) {}

}  // namespace Toolkit::Vectrix
