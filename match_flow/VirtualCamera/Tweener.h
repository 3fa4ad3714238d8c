#pragma once

#include "platform/Async/CancellationToken.h"
#include "platform/Async/Task.h"

namespace MatchFlow {

class VCamSwitcher;

// One step of a camera sequence: a shot, a pause or a callback, performed on the switcher.
class Tweener {
public:
    virtual ~Tweener() = default;

    // Completes when the step is done, or at once when the token is cancelled during a wait; the switcher
    // may be none (a killed sequence's), which activates nothing.
    virtual engine::Task<void> Tween(VCamSwitcher* vCamSwitcher, engine::CancellationToken token) = 0;
    virtual void Dispose() = 0;

    // Waits `seconds` of game time; false when the token ended the wait first.
    static engine::Task<bool> Wait(float seconds, engine::CancellationToken token);
};

}  // namespace MatchFlow
