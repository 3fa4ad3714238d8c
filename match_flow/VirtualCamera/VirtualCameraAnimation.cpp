/*
 * Drives a camera's movement through an animation component, with each override calling the base
 * class first and then acting on the component if there is one. Reset stops and rewinds the clip,
 * which lets the shot rest at its start until Play.
 */
#include "match_flow/VirtualCamera/VirtualCameraAnimation.h"

#include "platform/Core/GameObject.h"

namespace MatchFlow {

void VirtualCameraAnimation::OnValidate() {
    VirtualCameraBase::OnValidate();
    if (_animation) return;
    _animation = GetComponent<engine::Animation>();
    // The shots play the clip; it must not start by itself.
    if (_animation) _animation->setPlayAutomatically(false);
}

const std::string* VirtualCameraAnimation::DefaultClip() const {
    if (!_animation) return nullptr;
    const std::string& clip = _animation->clip();
    // Null when the component does not hold its own default clip, so callers set no speed on a
    // missing one.
    return _animation->HasClip(clip) ? &clip : nullptr;
}

void VirtualCameraAnimation::SetSpeedMultiplier(float speedMultiplier) {
    VirtualCameraBase::SetSpeedMultiplier(speedMultiplier);
    const std::string* clip = DefaultClip();
    if (clip && _animation->isPlaying()) _animation->SetSpeed(*clip, speedMultiplier);
}

void VirtualCameraAnimation::Reset() {
    VirtualCameraBase::Reset();
    if (!_animation) return;
    _animation->Stop();
    _animation->Rewind();
}

void VirtualCameraAnimation::Play(VirtualCameraPlayType playType) {
    VirtualCameraBase::Play(playType);
    if (!_animation) return;
    // SetSpeedMultiplier passes over a clip that is not playing, so the speed is applied here
    // before each start.
    if (const std::string* clip = DefaultClip()) _animation->SetSpeed(*clip, SpeedMultiplier);
    _animation->Play();
}

void VirtualCameraAnimation::Pause() {
    VirtualCameraBase::Pause();
    if (_animation) _animation->Stop();
}

}  // namespace MatchFlow
