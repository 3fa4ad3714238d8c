#pragma once

namespace engine {

// How the brain moves from one live camera to the next: a cut, or a blend of `Time` seconds of game time
// along an easing curve.
struct CameraBlendDefinition {
    enum class Style { Cut, EaseInOut, EaseIn, EaseOut, Linear };

    Style BlendStyle = Style::EaseInOut;
    float Time = 2.0f;

    // A cut, or a blend that takes no time, changes cameras at once.
    bool IsCut() const { return BlendStyle == Style::Cut || !(Time > 0); }
    // The weight of the incoming camera at `progress` (0 to 1) of the blend.
    float Weight(float progress) const;

    bool operator==(const CameraBlendDefinition&) const = default;
};

}  // namespace engine
