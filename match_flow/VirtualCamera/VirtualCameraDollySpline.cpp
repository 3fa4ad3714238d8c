/*
 * Moves the dolly once a frame from a detached loop that has no end of its own and stops when its
 * token is cancelled. Play, Pause and Reset go through StopDolly, which keeps it to one loop.
 */
#include "match_flow/VirtualCamera/VirtualCameraDollySpline.h"

#include "platform/Async/Waits.h"
#include "platform/Loop/Time.h"

namespace MatchFlow {

void VirtualCameraDollySpline::Reset() {
    VirtualCameraBase::Reset();
    StopDolly();
    if (_dolly) _dolly->SetCameraPosition(0);
}

void VirtualCameraDollySpline::Play(VirtualCameraPlayType playType) {
    VirtualCameraBase::Play(playType);
    // Needed for Resume, where the base call has not gone through Reset: a loop left running would
    // add to the position alongside the new one.
    StopDolly();
    // Tied to the camera's life too, so a destroyed camera leaves no run behind.
    _ctsDollyRunning =
        engine::CancellationTokenSource::CreateLinkedTokenSource(GetCancellationTokenOnDestroy());
    RunDetached([this, token = _ctsDollyRunning.token()] { return RunDolly(token); });
}

void VirtualCameraDollySpline::Pause() {
    VirtualCameraBase::Pause();
    StopDolly();
}

void VirtualCameraDollySpline::StopDolly() {
    _ctsDollyRunning.Cancel();
}

engine::Task<void> VirtualCameraDollySpline::RunDolly(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    for (;;) {
        if (_dolly) {
            // At speed 0.04 and multiplier 2, half a second adds 0.04.
            _dolly->SetCameraPosition(_dolly->CameraPosition() +
                                      _dollySpeed * engine::Time::deltaTime() * SpeedMultiplier);
        }
        co_await engine::NextFrame(token);
    }
}

}  // namespace MatchFlow
