/*
 * Integrates speed nodes into cumulative scroll distance and answers speed, distance and time
 * queries over it. Calculate does the integration, so distances do not reflect added nodes until
 * it has run. A distance query tries the segment found last, then searches a flat table, and falls
 * back to the base class's node look-up. The table is built on demand and is mutable state written
 * by const queries. Every node in infos must be an Info, because the casts are unchecked.
 */
#include "rhythm_engine/Rhythm/System/VisualSpeedMeta.h"

#include <algorithm>
#include <cmath>

#include "platform/Log/Debug.h"
#include "platform/Math/Mathf.h"
#include "platform/Util/Format.h"
#include "platform/Util/Parse.h"

namespace Rhythm {

void VisualSpeedMeta::Info::Interpolate(const Info* previous, const Info* next, float percent) {
    const Info* source = previous ? previous : next;
    if (!source) return;
    speed = source->speed;
    rawValue = source->rawValue;
    index = source->index;
    duration = source->duration;
    // Only distance is blended, while speed holds as a step. Between a node of speed 2 at distance
    // 0 and one at distance 8, percent 0.25 gives distance 2 and speed 2.
    distance = DistanceBetween(previous, next, percent);
}

float VisualSpeedMeta::Info::DistanceBetween(const Info* previous, const Info* next, float percent) {
    if (previous && next) return DistanceBetween(previous->distance, next->distance, percent);
    return previous ? previous->distance : next->distance;
}

VisualSpeedMeta::VisualSpeedMeta() : MetaLogic("speed") {}

void VisualSpeedMeta::AddNode(float time, int32_t index, const std::string& value) {
    float speed = 0;
    // An infinite speed would turn every later distance into infinity and positions into NaN.
    if (!engine::Parse::TryParseFloat(value, speed) || !(speed > 0) || !std::isfinite(speed)) {
        engine::Debug::LogWarning(engine::Format::String(
            "VisualSpeedController: Invalid speed value '{0}' at time {1}", value, time));
        // The node is left out altogether, so the speed before it stays in force.
        return;
    }
    AddInfo(time, index, value, speed);
}

// After a Reset this node comes first in the list, and the stable sort keeps it ahead of a chart
// node that is also at time 0; it then spans no time and adds no distance.
void VisualSpeedMeta::AddDefaultNode() {
    AddInfo(0, -1, engine::Format::ToString(defaultSpeed), defaultSpeed);
}

void VisualSpeedMeta::AddInfo(float time, int32_t index, std::string rawValue, float speed) {
    _distances.valid = false;
    auto info = std::make_shared<Info>();
    info->time = time;
    info->index = index;
    info->rawValue = std::move(rawValue);
    info->speed = speed;
    infos.push_back(std::move(info));
}

void VisualSpeedMeta::Calculate(std::optional<float> endTime) {
    // The loop below rewrites distances inside existing nodes, which the table's storage and size
    // checks cannot see.
    _distances.valid = false;
    if (infos.empty()) AddDefaultNode();
    SortByTime();
    // Relies on the sort above, since back() must be the latest node. Distance is flat after the
    // last node, so a node at endTime keeps it rising until then: speed 4 from time 0 with endTime
    // 10 gives an end node at distance 40. A second call with the same endTime adds nothing.
    if (endTime && *endTime > 0 && infos.back()->time < *endTime) {
        // The reference is to the node and not to a slot of the vector, so it survives the list
        // growing in AddInfo.
        const Info& last = InfoAt(static_cast<int32_t>(infos.size() - 1));
        AddInfo(*endTime, -1, last.rawValue, last.speed);
    }
    CalculateDurations(endTime);
    for (std::size_t i = 0; i < infos.size(); ++i) {
        auto& info = static_cast<Info&>(*infos[i]);
        if (i == 0) {
            info.distance = 0;
            continue;
        }
        const auto& previous = static_cast<const Info&>(*infos[i - 1]);
        // Speed 4 at time 0, speed 8 at time 2 and a node at 5 get the distances 0, 8 and 8 + 3 *
        // 8 = 32. Each step needs the previous node's distance, so the nodes go in time order.
        info.distance = previous.distance + (info.time - previous.time) * previous.speed;
    }
}

bool VisualSpeedMeta::Update(float time) {
    const InterpolationData data = GetInterpolationData(time);
    // Has to be an Info for the cast below; the base class's Update would create a plain MetaInfo.
    // A new copy starts at speed 0, so the first update reports a change for any speed clearly
    // above 0.
    if (!currentMeta) currentMeta = std::make_shared<Info>();
    auto& current = static_cast<Info&>(*currentMeta);
    const float oldSpeed = current.speed;
    current.Interpolate(InfoOrNull(data.previous), InfoOrNull(data.next), data.percent);
    current.time = time;
    return !engine::Mathf::Approximately(current.speed, oldSpeed);
}

void VisualSpeedMeta::Reset() {
    _distances.valid = false;
    MetaLogic::Reset();
    // Comes after the base Reset, which empties the list. The new node's distance is 0, so until
    // more is added and calculated, times from 0 on give distance 0.
    AddDefaultNode();
}

float VisualSpeedMeta::GetSpeedAtTime(float time) const {
    const InterpolationData data = GetInterpolationData(time);
    if (data.previous >= 0) return InfoAt(data.previous).speed;
    if (data.next >= 0) return InfoAt(data.next).speed;
    return defaultSpeed;
}

float VisualSpeedMeta::SearchedDistance(float time) const {
    // Bringing the table up to date here is also what lets the inline path in GetDistanceAtTime
    // answer later calls.
    const DistanceTable& table = Distances();
    // Strictly between the first and last node of an ordered track, and on a segment of some length, the
    // table gives the node look-up's answer by the same arithmetic.
    if (table.ordered && time > table.times.front() && time < table.times.back()) {
        const std::size_t end = SegmentEnd(time);
        const float startTime = table.times[end - 1], endTime = table.times[end];
        if (endTime - startTime > 0)
            return Info::DistanceBetween(table.distances[end - 1], table.distances[end],
                                         (time - startTime) / (endTime - startTime));
    }
    return LookedUpDistance(time);
}

float VisualSpeedMeta::DistanceReader::LookUp(float time) const {
    if (!_track) return 0;
    // Asked first because it rebuilds an outdated table and moves lastEnd to the segment around
    // time, and both are read below. For a time outside the nodes lastEnd names some other
    // segment, which is still kept with its own bounds.
    const float distance = _track->GetDistanceAtTime(time);
    if (!_track->HasSearchableTable()) return distance;
    const DistanceTable& table = _track->_distances;
    const std::size_t end = table.lastEnd;
    const float endTime = table.times[end];
    _startTime = table.times[end - 1];
    // The track's last time is answered by the look-up, so the last segment ends just before it.
    _throughTime = endTime < table.times.back()
                       ? endTime
                       : std::nextafter(endTime, -std::numeric_limits<float>::infinity());
    _startDistance = table.distances[end - 1];
    // Can be 0 when two nodes share a time; no time lies inside such a segment, so the reader
    // never divides by it.
    _span = endTime - _startTime;
    _rise = table.distances[end] - _startDistance;
    return distance;
}

float VisualSpeedMeta::LookedUpDistance(float time) const {
    const InterpolationData data = GetInterpolationData(time);
    if (data.previous < 0 && data.next < 0) return 0;
    if (data.previous < 0) {
        const Info& next = InfoAt(data.next);
        // With the first node at time 0, distance 0 and speed 4, time -1.5 gives -6.
        if (time < next.time) return next.distance + (time - next.time) * next.speed;
    }
    return Info::DistanceBetween(InfoOrNull(data.previous), InfoOrNull(data.next), data.percent);
}

float VisualSpeedMeta::GetTimeAtDistance(float distance) const {
    if (infos.empty()) return 0;
    const Info& first = InfoAt(0);
    // The speed is tested because defaultSpeed is a public field and reaches the default node
    // without AddNode's check.
    if (distance < first.distance)
        return first.speed > 0 ? first.time + (distance - first.distance) / first.speed : first.time;
    for (std::size_t i = 0; i + 1 < infos.size(); ++i) {
        const auto& start = static_cast<const Info&>(*infos[i]);
        const auto& end = static_cast<const Info&>(*infos[i + 1]);
        // A distance equal to the end node's stays in this segment, which yields the earliest time
        // that reaches it.
        if (distance > end.distance) continue;
        // Chart speeds are positive, so a segment only has zero length when both nodes share a time.
        if (!(end.distance > start.distance) || !(start.speed > 0)) return start.time;
        // With nodes at times 0, 2, 5, distances 0, 8, 32 and speed 8 from time 2, distance 20
        // gives 2 + 12 / 8 = 3.5.
        return start.time + (distance - start.distance) / start.speed;
    }
    return infos.back()->time;
}

// Uses the distances as they stand, so Calculate must run first, and again before this call when
// the nodes change.
void VisualSpeedMeta::PreCalculateNotePositions(const std::vector<std::shared_ptr<SongNote>>& notes) const {
    for (const std::shared_ptr<SongNote>& note : notes) {
        if (note) note->position = GetDistanceAtTime(note->time);
    }
}

const VisualSpeedMeta::DistanceTable& VisualSpeedMeta::Distances() const {
    if (_distances.valid && _distances.storage == infos.data() && _distances.size == infos.size())
        return _distances;
    RebuildDistances();
    return _distances;
}

void VisualSpeedMeta::RebuildDistances() const {
    _distances.times.clear();
    _distances.distances.clear();
    for (const auto& info : infos) {
        const auto& node = static_cast<const Info&>(*info);
        _distances.times.push_back(node.time);
        _distances.distances.push_back(node.distance);
    }
    const auto& times = _distances.times;
    // A segment needs two nodes. Unlike the base class's index, one NaN time anywhere rules out
    // the search, and queries go to the node look-up.
    _distances.ordered =
        times.size() >= 2 &&
        std::none_of(times.begin(), times.end(), [](float time) { return std::isnan(time); }) &&
        std::is_sorted(times.begin(), times.end());
    _distances.storage = infos.data();
    _distances.size = infos.size();
    // The lowest valid end node: lastEnd - 1 is read as the segment's start, so it must never be
    // 0.
    _distances.lastEnd = 1;
    _distances.valid = true;
}

// Reads the table without refreshing it, so the caller goes through Distances() first.
std::size_t VisualSpeedMeta::SegmentEnd(float time) const {
    const std::vector<float>& times = _distances.times;
    const std::size_t last = _distances.lastEnd;
    if (last < times.size() && times[last] >= time && times[last - 1] < time) return last;
    // The caller's time lies before the last node, so the search always finds an end node within
    // the list.
    const auto found =
        std::partition_point(times.begin() + 1, times.end(), [time](float end) { return end < time; });
    _distances.lastEnd = static_cast<std::size_t>(found - times.begin());
    return _distances.lastEnd;
}

const VisualSpeedMeta::Info& VisualSpeedMeta::InfoAt(int32_t index) const {
    return static_cast<const Info&>(*infos[static_cast<std::size_t>(index)]);
}

const VisualSpeedMeta::Info* VisualSpeedMeta::InfoOrNull(int32_t index) const {
    return index < 0 ? nullptr : &InfoAt(index);
}

}  // namespace Rhythm
