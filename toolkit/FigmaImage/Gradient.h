#pragma once

#include <vector>

#include "platform/Math/AnimationCurve.h"
#include "platform/Math/Vector.h"

namespace Toolkit::Vectrix {

// Colour keys with times in [0, 1] and a separate opacity curve over the same range.
class Gradient {
public:
    struct ColorKey {
        engine::Color color{1, 1, 1, 1};
        float time = 0;
    };

    // White from 0 to 1, fully opaque.
    Gradient();
    Gradient(std::vector<ColorKey> colorKeys, engine::AnimationCurve alphaCurve);

    const std::vector<ColorKey>& colorKeys() const { return _colorKeys; }
    void setColorKeys(std::vector<ColorKey> keys) { _colorKeys = std::move(keys); }
    const engine::AnimationCurve& alphaCurve() const { return _alphaCurve; }
    void setAlphaCurve(engine::AnimationCurve curve) { _alphaCurve = std::move(curve); }

private:
    std::vector<ColorKey> _colorKeys;
    engine::AnimationCurve _alphaCurve;
};

}  // namespace Toolkit::Vectrix
