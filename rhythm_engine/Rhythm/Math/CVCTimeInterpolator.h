/*
 * Turns a list of keyframes into a curve that can be read by time, by progress or by accumulated
 * value. Init copies the keyframes and runs PreCalculateAccumulation, which stores each segment's
 * duration, acceleration and starting total and decides whether the interpolator is valid, so it
 * has to come before the queries. A query picks a segment, works out the position inside it and
 * blends or integrates there, without changing any state. Non-accumulative interpolators keep all
 * totals at zero and place their keyframes by count instead.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/Math/Mathf.h"
#include "rhythm_engine/Rhythm/Math/CVCInterpolationMode.h"
#include "rhythm_engine/Rhythm/Math/CVCNodeData.h"
#include "rhythm_engine/Rhythm/Math/CVCParameterType.h"
#include "rhythm_engine/Rhythm/Math/CVCProcessedNode.h"
#include "rhythm_engine/Rhythm/Math/CVCValueTraits.h"

namespace Rhythm {

// A keyframe interpolator: the value and the speed at a time or at a progress in [0, 1]. An accumulative one
// also integrates the speeds into an accumulated quantity (the distance travelled, say) and converts between
// time and that quantity both ways. Segment i runs from keyframe i to keyframe i + 1. An invalid interpolator
// answers with the empty value and zeros.
template <typename T>
class CVCTimeInterpolator {
public:
    // Replaces the keyframes and recomputes.
    void Init(const std::vector<CVCNodeData<T>>& nodes, CVCParameterType parameterType) {
        // Must be set before PreCalculateAccumulation, which reads it to decide whether segments
        // get lengths and durations.
        _parameterType = parameterType;
        _nodes.clear();
        _nodes.reserve(nodes.size());
        for (const CVCNodeData<T>& node : nodes)
            _nodes.emplace_back(node);
        PreCalculateAccumulation();
    }

    bool IsValid() const { return _isValid; }
    float TotalAccumulatedValue() const { return _totalAccumulatedValue; }
    float TotalTime() const { return _totalTime; }

    // A non-accumulative interpolator has a total time of 0, so the time is itself taken as the
    // progress. The test before the division leaves an accumulative one without duration at its
    // first keyframe.
    T GetValueAtTime(float time) const {
        if (!_isValid) return T{};
        if (_parameterType == CVCParameterType::NonAccumulative) return GetValueAtProgress(time);
        return GetValueAtProgress(_totalTime > 0 ? time / _totalTime : 0);
    }

    // The early returns clamp progress outside [0, 1] to the first or last keyframe. After an
    // Instant last segment the last value therefore appears at progress 1 and not before.
    T GetValueAtProgress(float progress) const {
        if (!_isValid) return T{};
        if (progress <= 0) return _nodes.front().value;
        if (progress >= 1) return _nodes.back().value;
        const std::size_t index = GetNodeIndexAtProgress(progress);
        return GetInterpolatedValue(index, GetLocalProgressInSegment(progress, index));
    }

    float GetSpeedAtTime(float time) const {
        if (!_isValid || _parameterType == CVCParameterType::NonAccumulative) return 0;
        const float progress = _totalTime > 0 ? time / _totalTime : 0;
        const std::size_t index = GetNodeIndexAtProgress(progress);
        return GetInterpolatedSpeed(index, GetLocalProgressInSegment(progress, index));
    }

    // Walks the segments, adding up durations until one ends at or after time, then integrates the
    // speed inside it. With one Linear segment of length 1 and speeds 1 to 3, lasting 0.5 s, time
    // 0.25 gives 0.25 + 4 * 0.0625 / 2 = 0.375.
    float GetAccumulatedValueAtTime(float time) const {
        if (!_isValid || time <= 0 || _parameterType == CVCParameterType::NonAccumulative) return 0;
        if (time >= _totalTime) return _totalAccumulatedValue;
        float start = 0;
        for (std::size_t i = 0; i + 1 < _nodes.size(); ++i) {
            const CVCProcessedNode<T>& node = _nodes[i];
            if (start + node.timeToNext >= time)
                return node.accumulatedValue + CalculateSegmentDistance(i, time - start);
            start += node.timeToNext;
        }
        // A NaN time fails the comparisons above and ends here.
        return _totalAccumulatedValue;
    }

    // The inverse walk: it looks for the first segment whose end total reaches value, then solves
    // for the time inside it. In the example of GetAccumulatedValueAtTime, 0.375 gives back 0.25.
    // A value exactly on a keyframe counts as the end of the earlier segment.
    float GetTimeAtAccumulatedValue(float value) const {
        if (!_isValid || value <= 0 || _parameterType == CVCParameterType::NonAccumulative) return 0;
        if (value >= _totalAccumulatedValue) return _totalTime;
        float start = 0;
        for (std::size_t i = 0; i + 1 < _nodes.size(); ++i) {
            const CVCProcessedNode<T>& node = _nodes[i];
            if (_nodes[i + 1].accumulatedValue >= value)
                return start + CalculateSegmentTime(i, value - node.accumulatedValue);
            start += node.timeToNext;
        }
        return _totalTime;
    }

    // Resets the totals and each keyframe's computed fields before filling them, so running it
    // again does not add to old results. A segment needs two keyframes; with fewer the
    // interpolator is invalid, and the _isValid tests keep the queries from reading front() or
    // back() of an empty list.
    void PreCalculateAccumulation() {
        if (_nodes.size() < 2) {
            _isValid = false;
            return;
        }
        _totalAccumulatedValue = 0;
        _totalTime = 0;
        for (std::size_t i = 0; i < _nodes.size(); ++i) {
            CVCProcessedNode<T>& node = _nodes[i];
            // Stored before this segment's length is added: lengths 1 and 2 give the keyframes 0,
            // 1 and 3.
            node.accumulatedValue = _totalAccumulatedValue;
            node.acceleration = 0;
            node.timeToNext = 0;
            // The last keyframe starts no segment, and non-accumulative keyframes keep the zeros
            // just set.
            if (i + 1 == _nodes.size() || _parameterType != CVCParameterType::Accumulative) continue;
            const float length = CalculateSegmentDistanceFromValues(i);
            const float startSpeed = node.speed;
            const float endSpeed = _nodes[i + 1].speed;
            float duration = 0;
            float acceleration = 0;
            switch (node.mode) {
                case CVCInterpolationMode::Linear: {
                    // A speed that changes evenly covers the length at its mean: length 1 with
                    // speeds 1 and 3 takes 1 / 2 = 0.5 s. A mean of 0 gives duration 0, yet the
                    // length still counts towards the total.
                    const float mean = (startSpeed + endSpeed) / 2;
                    duration = mean > 0 ? length / mean : 0;
                    break;
                }
                case CVCInterpolationMode::Instant:
                    duration = startSpeed > 0 ? length / startSpeed : 0;
                    break;
                case CVCInterpolationMode::Acceleration:
                    // Nearly equal speeds are treated as constant, which also keeps two zero
                    // speeds away from the division by their sum.
                    if (engine::Mathf::Approximately(startSpeed, endSpeed)) {
                        duration = startSpeed > 0 ? length / startSpeed : 0;
                    } else {
                        duration = 2 * length / (startSpeed + endSpeed);
                        acceleration = (endSpeed - startSpeed) / duration;
                    }
                    break;
            }
            node.acceleration = acceleration;
            node.timeToNext = duration;
            _totalAccumulatedValue += length;
            _totalTime += duration;
        }
        // An accumulative interpolator whose segments all have length 0, such as positions that
        // coincide, is invalid, because progress would have no total to be measured against.
        _isValid = _totalAccumulatedValue > 0 || _parameterType == CVCParameterType::NonAccumulative;
    }

    float CalculateSegmentDistanceFromValues(std::size_t index) const {
        return CVCValueTraits<T>::SegmentLength(_nodes[index].value, _nodes[index + 1].value);
    }

    // The accumulated value gained seconds into segment index.
    float CalculateSegmentDistance(std::size_t index, float seconds) const {
        const float startSpeed = _nodes[index].speed;
        const float acceleration = SegmentAcceleration(index);
        return startSpeed * seconds + acceleration * seconds * seconds / 2;
    }

    // The seconds into segment index at which value more has been accumulated: the inverse of
    // CalculateSegmentDistance.
    float CalculateSegmentTime(std::size_t index, float value) const {
        const float startSpeed = _nodes[index].speed;
        const float acceleration = SegmentAcceleration(index);
        // Solves value = startSpeed * t + acceleration * t² / 2 for t. Speeds 1 to 3 with
        // acceleration 4 and value 0.375 give a discriminant of 4 and t = (2 - 1) / 4 = 0.25.
        // Near-zero acceleration would divide by almost nothing, so that case uses the
        // constant-speed formula.
        const float discriminant = startSpeed * startSpeed + 2 * acceleration * value;
        if (!engine::Mathf::Approximately(acceleration, 0) && discriminant >= 0)
            return (std::sqrt(discriminant) - startSpeed) / acceleration;
        return startSpeed > 0 ? value / startSpeed : 0;
    }

    // Needs at least two keyframes, since count - 2 is unsigned.
    std::size_t GetNodeIndexAtProgress(float progress) const {
        const std::size_t count = _nodes.size();
        if (_parameterType == CVCParameterType::NonAccumulative) {
            // Four keyframes at progress 0.5 give 3 * 0.5 = 1.5, so segment 1. The clamp keeps
            // progress 1 in the last segment instead of one past it.
            const int32_t index = engine::Mathf::FloorToInt(static_cast<float>(count - 1) * progress);
            return static_cast<std::size_t>(engine::Mathf::Clamp(index, 0, static_cast<int32_t>(count - 2)));
        }
        const float target = _totalAccumulatedValue * progress;
        for (std::size_t i = 0; i + 1 < count; ++i) {
            // A target exactly on a keyframe belongs to the segment ending there, whereas the even
            // spacing above puts it in the segment starting there.
            if (target <= _nodes[i + 1].accumulatedValue) return i;
        }
        return count - 2;
    }

    // Rescales overall progress to the segment. With keyframe totals 0, 1 and 3, progress 0.5 is a
    // target of 1.5, which lies (1.5 - 1) / 2 = 0.25 into segment 1. A segment without length
    // answers 0 rather than dividing by zero.
    float GetLocalProgressInSegment(float progress, std::size_t index) const {
        if (_parameterType == CVCParameterType::NonAccumulative)
            return static_cast<float>(_nodes.size() - 1) * progress - static_cast<float>(index);
        const float start = _nodes[index].accumulatedValue;
        const float end =
            index + 1 < _nodes.size() ? _nodes[index + 1].accumulatedValue : _totalAccumulatedValue;
        const float span = end - start;
        return span > 0 ? (_totalAccumulatedValue * progress - start) / span : 0;
    }

    T GetInterpolatedValue(std::size_t index, float localProgress) const {
        if (index + 1 >= _nodes.size()) return _nodes.back().value;
        const CVCProcessedNode<T>& node = _nodes[index];
        // Modes other than Linear hold the starting keyframe's value, so an Acceleration segment
        // varies its speed but not its value.
        if (node.mode != CVCInterpolationMode::Linear) return node.value;
        return CVCValueTraits<T>::Blend(node.value, _nodes[index + 1].value,
                                        engine::Mathf::Clamp01(localProgress));
    }

    float GetInterpolatedSpeed(std::size_t index, float localProgress) const {
        if (index + 1 >= _nodes.size()) return _nodes.back().speed;
        const CVCProcessedNode<T>& node = _nodes[index];
        switch (node.mode) {
            case CVCInterpolationMode::Acceleration:
                return node.speed + node.acceleration * (node.timeToNext * localProgress);
            case CVCInterpolationMode::Linear:
                return node.speed +
                       engine::Mathf::Clamp01(localProgress) * (_nodes[index + 1].speed - node.speed);
            default:
                return node.speed;
        }
    }

private:
    // Acceleration segments store theirs. A Linear segment blends its speed over its duration, which is the
    // same constant acceleration, so its accumulated value reaches the next keyframe's exactly at its end.
    float SegmentAcceleration(std::size_t index) const {
        const CVCProcessedNode<T>& node = _nodes[index];
        switch (node.mode) {
            case CVCInterpolationMode::Acceleration:
                return node.acceleration;
            case CVCInterpolationMode::Linear:
                // Without a positive duration there is no slope to compute; 0 makes the callers
                // use constant speed.
                if (index + 1 >= _nodes.size() || !(node.timeToNext > 0)) return 0;
                return (_nodes[index + 1].speed - node.speed) / node.timeToNext;
            default:
                return 0;
        }
    }

    std::vector<CVCProcessedNode<T>> _nodes;
    CVCParameterType _parameterType = CVCParameterType::Accumulative;
    float _totalAccumulatedValue = 0;
    float _totalTime = 0;
    bool _isValid = false;
};

}  // namespace Rhythm
