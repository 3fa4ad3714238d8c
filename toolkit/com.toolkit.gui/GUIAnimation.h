#pragma once

#include "platform/Async/Routine.h"
#include "platform/Core/Behaviour.h"
#include "platform/Math/Vector.h"
#include "toolkit/com.toolkit.gui/GUIParameters.h"

namespace Toolkit::GUI {

// A small animation inside a panel: its object grows from nothing to its own scale over duration (or
// shrinks away when reversed). It runs as a timed routine or from the per-frame update.
class GUIAnimation : public engine::Behaviour {
public:
    GUIAnimation() = default;

    // Played by the panel's handler each time the panel shows.
    bool autoPlay = false;
    bool isReverseAnim = false;
    // Puts the start pose back when the animation ends.
    bool isResetPos = false;
    bool isPlayCoroutine = false;
    float duration = 0.25f;

    // Up to three leading bools set isReverseAnim, isResetPos and isPlayCoroutine in that order; other
    // kinds of value among them are skipped.
    void PlayGUIAnimation(const GUIParameters& parameters = {});
    // Ends a running animation at its end pose (or the start pose with isResetPos).
    void ForceEndAnim();
    bool isPlaying() const { return _playing; }

protected:
    void Update() override;

private:
    void Apply(float progress);
    void Finish();
    engine::Task<void> Run();

    engine::Vector3 _startScale{1, 1, 1};
    float _elapsed = 0;
    bool _playing = false;
    bool _byRoutine = false;
    engine::Routine _routine;
};

}  // namespace Toolkit::GUI
