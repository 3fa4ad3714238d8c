#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One key of a curve: the value at a time and the slopes on either side of it. An infinite tangent
// holds the value flat until the next key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve through keyframes kept in time order, with cubic Hermite segments between keys and its end values
// held before the first key and after the last.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 without keys; NaN reads as a time before the first key.
    float Evaluate(float time) const;

    // Inserts a key in time order and returns its index; -1 (and nothing added) when a key has that time.
    int32_t AddKey(const Keyframe& key);
    int32_t AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }

    const std::vector<Keyframe>& keys() const { return _keys; }
    void setKeys(std::vector<Keyframe> keys);
    int32_t length() const { return static_cast<int32_t>(_keys.size()); }

    // A straight line between two points.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // One value held from timeStart to timeEnd.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // An S-curve between two points, flat at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
