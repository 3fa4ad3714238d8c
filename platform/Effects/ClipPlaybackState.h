#pragma once

#include <vector>

#include "platform/Effects/AnimationClip.h"
#include "platform/Memory/PoolAllocator.h"

namespace engine {

class ClipPlayer;

// How far one clip of a clip player has played, how fast and how much of the pose it holds. A state stays
// valid after its player dropped it; it then no longer advances.
class ClipPlaybackState {
public:
    explicit ClipPlaybackState(AnimationClip clip);

    const AnimationClip& clip() const { return _clip; }
    float length() const { return _clip.length; }

    // Seconds into the clip; it runs on past the end of a clip that does not loop (the pose holds there).
    float Time() const { return _time; }
    void SetTime(float time) { _time = time; }
    // How fast the clip's time runs against the frame's: 1 by default, 0 holds it, negative runs it back.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // Share of the pose, 0 to 1, moving towards the target at the fade's fixed speed.
    float Weight() const { return _weight; }
    float TargetWeight() const { return _targetWeight; }
    bool isFading() const { return _weight != _targetWeight; }

private:
    friend class ClipPlayer;

    void StartFade(float targetWeight, float duration);
    // As if made anew for the clip, reusing the buffers of the clip played before.
    void Restart(const AnimationClip& clip);
    // Moves time and weight on by one frame; adds the events the time passed going forward, in order, to
    // passed when there is one.
    void Advance(float deltaTime, std::vector<AnimationEvent, PoolAllocator<AnimationEvent>>* passed);

    // The events in (from, time], cycle by cycle when the clip wraps.
    void Collect(float from, bool wraps,
                 std::vector<AnimationEvent, PoolAllocator<AnimationEvent>>& passed) const;

    AnimationClip _clip;
    float _time = 0;
    float _speed = 1;
    float _weight = 0;
    float _targetWeight = 0;
    float _fadeSpeed = 0;
};

}  // namespace engine
