#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math/Mathf.h"
#include "rhythm_engine/Rhythm/Core/SongNote.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"

namespace Rhythm {

// The "speed" track: scroll speeds over song time, integrated into a cumulative scroll distance that is
// piecewise linear (the speed holds from one node to the next). A note's position is the distance at its
// time.
class VisualSpeedMeta : public MetaLogic {
public:
    class Info : public MetaInfo {
    public:
        // Scroll distance per second from this node on.
        float speed = 0;
        // Cumulative scroll distance at the node's time.
        float distance = 0;

        // Fills this copy from the nodes around a time (either may be missing); time and value stay.
        void Interpolate(const Info* previous, const Info* next, float percent);
        // The scrolled distance between the two nodes at percent (from the one there, when one is missing;
        // not both).
        static float DistanceBetween(const Info* previous, const Info* next, float percent);
        // The same between two distances.
        static float DistanceBetween(float previous, float next, float percent) {
            return previous + engine::Mathf::Clamp01(percent) * (next - previous);
        }
    };

    // Distances asked for at many close times while the track stays as it is (the live tiles of one frame):
    // the segment found last is kept here, and the track answers the rest, so each answer is the track's.
    class DistanceReader {
    public:
        DistanceReader() = default;
        explicit DistanceReader(const VisualSpeedMeta& track) : _track(&track) {}

        // False for a reader of no track, which answers 0.
        bool reads() const { return _track != nullptr; }
        float operator()(float time) const {
            // DistanceBetween's arithmetic: inside the segment its fraction is already in [0, 1].
            if (_startTime < time && time <= _throughTime)
                return _startDistance + (time - _startTime) / _span * _rise;
            return LookUp(time);
        }

    private:
        float LookUp(float time) const;

        const VisualSpeedMeta* _track = nullptr;
        // The segment (_startTime, _throughTime] of the track's table, without the track's last time; none
        // while the times are NaN.
        mutable float _startTime = std::numeric_limits<float>::quiet_NaN();
        mutable float _throughTime = std::numeric_limits<float>::quiet_NaN();
        mutable float _startDistance = 0;
        // The segment's length in time and in distance.
        mutable float _span = 0;
        mutable float _rise = 0;
    };

    VisualSpeedMeta();

    // The speed until the chart's first speed node, and for a chart without any.
    float defaultSpeed = 4;

    // Skips, with a warning, a text that is not a positive finite number.
    void AddNode(float time, int32_t index, const std::string& value) override;
    // Adds the default node when there is none, an end node at endTime, then durations and distances.
    void Calculate(std::optional<float> endTime) override;
    // True when the speed in force changed (beyond float noise).
    bool Update(float time) override;
    // Leaves exactly the default node.
    void Reset() override;

    float GetSpeedAtTime(float time) const;
    // Before the first node the first speed extends backwards (negative distances); after the last node the
    // distance stays flat. 0 for an empty track.
    float GetDistanceAtTime(float time) const {
        // Every live tile asks each frame, mostly for a time on the segment found last: that one is
        // answered here, by the same arithmetic as the search.
        const DistanceTable& table = _distances;
        const std::size_t end = table.lastEnd;
        if (HasSearchableTable() && table.times[end - 1] < time && time <= table.times[end] &&
            time < table.times.back()) {
            const float startTime = table.times[end - 1], endTime = table.times[end];
            return Info::DistanceBetween(table.distances[end - 1], table.distances[end],
                                         (time - startTime) / (endTime - startTime));
        }
        return SearchedDistance(time);
    }
    // The inverse of GetDistanceAtTime: the earliest time at which the distance is reached. Past the last
    // node's distance, the last node's time; 0 for an empty track.
    float GetTimeAtDistance(float distance) const;
    // Each note's position becomes the distance at its time.
    void PreCalculateNotePositions(const std::vector<std::shared_ptr<SongNote>>& notes) const;

private:
    // The nodes' times and distances side by side, read without the generic look-up: every live tile asks
    // for a distance each frame. Rebuilt when the nodes are calculated anew or the list changes size.
    struct DistanceTable {
        bool valid = false;
        const void* storage = nullptr;
        std::size_t size = 0;
        // Times all numbers and ascending, so that a look-up may search them by halves.
        bool ordered = false;
        std::vector<float> times;
        std::vector<float> distances;
        // The last segment found (its end node): the tiles of a frame ask for close times.
        std::size_t lastEnd = 1;
    };
    const DistanceTable& Distances() const;
    // The table is up to date, ordered, and its last segment found is one of its segments.
    bool HasSearchableTable() const {
        const DistanceTable& table = _distances;
        return table.valid && table.ordered && table.storage == infos.data() && table.size == infos.size() &&
               table.lastEnd < table.times.size();
    }
    // GetDistanceAtTime off the segment found last: the table searched, or the node look-up.
    float SearchedDistance(float time) const;
    void RebuildDistances() const;
    // The first node from 1 on at or after time, for a time strictly inside an ordered table.
    std::size_t SegmentEnd(float time) const;

    // The distance from the node look-up: before the first node, from the last one on, and on tracks the
    // table cannot search.
    float LookedUpDistance(float time) const;
    const Info& InfoAt(int32_t index) const;
    const Info* InfoOrNull(int32_t index) const;
    void AddDefaultNode();
    void AddInfo(float time, int32_t index, std::string rawValue, float speed);

    mutable DistanceTable _distances;
};

}  // namespace Rhythm
