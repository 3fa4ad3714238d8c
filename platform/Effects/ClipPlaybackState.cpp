#include "platform/Effects/ClipPlaybackState.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

ClipPlaybackState::ClipPlaybackState(AnimationClip clip) : _clip(std::move(clip)) {
    _clip.length = std::max(_clip.length, 0.0f);
}

void ClipPlaybackState::Restart(const AnimationClip& clip) {
    _clip = clip;
    _clip.length = std::max(_clip.length, 0.0f);
    _time = 0;
    _speed = 1;
    _weight = 0;
    _targetWeight = 0;
    _fadeSpeed = 0;
}

void ClipPlaybackState::StartFade(float targetWeight, float duration) {
    _targetWeight = targetWeight;
    if (duration <= 0) {
        _weight = targetWeight;
        _fadeSpeed = 0;
        return;
    }
    // A fixed speed: a full fade takes the duration, a partial one its share of it.
    _fadeSpeed = 1.0f / duration;
}

void ClipPlaybackState::Advance(float deltaTime,
                                std::vector<AnimationEvent, PoolAllocator<AnimationEvent>>* passed) {
    // The tolerance keeps float rounding from leaving a finished fade a hair short of its target.
    const float step = _fadeSpeed * deltaTime;
    if (std::abs(_targetWeight - _weight) <= step + 1e-5f) {
        _weight = _targetWeight;
    } else {
        _weight += _weight < _targetWeight ? step : -step;
    }

    const float from = _time;
    _time += deltaTime * _speed;
    const float length = _clip.length;
    const bool wraps = _clip.loop && length > 0;
    if (passed && _time > from) Collect(from, wraps, *passed);
    if (wraps && _time >= length) _time = std::fmod(_time, length);
}

void ClipPlaybackState::Collect(float from, bool wraps,
                                std::vector<AnimationEvent, PoolAllocator<AnimationEvent>>& passed) const {
    const float length = _clip.length;
    // Event times are within one cycle; in a loop every cycle the time went through counts.
    const float firstCycle = wraps ? std::floor(from / length) : 0;
    const float lastCycle = wraps ? std::floor(_time / length) : 0;
    for (float cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const AnimationEvent& event : _clip.events) {
            const float at = cycle * length + event.time;
            if (at > from && at <= _time) passed.push_back(event);
        }
    }
}

}  // namespace engine
