#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Math/Vector.h"

namespace Rhythm {

// The seekable timeline of one song; its current time is the game clock of a match. Moving the clock is one
// operation, Seek, which fires the one-shots passed by a forward move and attaches and detaches the spans
// entered and left, in a fixed order. Main thread only.
class CVCTimeMachine {
public:
    using Action = std::function<void()>;

    // Runs its action once when a forward seek passes its trigger time.
    class TimeNode {
    public:
        TimeNode() = default;
        TimeNode(float triggerTime, Action action) : triggerTime(triggerTime), action(std::move(action)) {}
        virtual ~TimeNode() = default;

        float triggerTime = 0;
        Action action;
    };

    // Covers [startTime, endTime): attaches when the time enters it and detaches when the time leaves it, in
    // either direction.
    class TimeSpanNode {
    public:
        TimeSpanNode() = default;
        TimeSpanNode(float startTime, float endTime, Action attachAction, Action detachAction)
            : startTime(startTime),
              endTime(endTime),
              attachAction(std::move(attachAction)),
              detachAction(std::move(detachAction)) {}

        float startTime = 0;
        float endTime = 0;
        Action attachAction;
        Action detachAction;

        bool IsAttaching(float time) const { return startTime <= time && time < endTime; }
    };

    // A timed value of a marker track.
    class TimeMarkerNode {
    public:
        TimeMarkerNode() = default;
        explicit TimeMarkerNode(float triggerTime) : triggerTime(triggerTime) {}
        virtual ~TimeMarkerNode() = default;

        float triggerTime = 0;

        virtual std::any rawValue() const = 0;
        // The value on the way to next at percent; by default this marker's own value, so it steps at next.
        virtual std::any Interpolate(const TimeMarkerNode& next, float percent) const;
    };

    template <typename T>
    class TimeMarkerNodeT : public TimeMarkerNode {
    public:
        TimeMarkerNodeT() = default;
        TimeMarkerNodeT(float triggerTime, T value) : TimeMarkerNode(triggerTime), value(std::move(value)) {}

        T value{};

        std::any rawValue() const override { return value; }
    };

    class MetaMarker : public TimeMarkerNodeT<std::string> {
    public:
        using TimeMarkerNodeT::TimeMarkerNodeT;
    };

    class TimeMarkerFloat : public TimeMarkerNodeT<float> {
    public:
        using TimeMarkerNodeT::TimeMarkerNodeT;
        std::any Interpolate(const TimeMarkerNode& next, float percent) const override;
    };

    class TimeMarkerVector3 : public TimeMarkerNodeT<engine::Vector3> {
    public:
        using TimeMarkerNodeT::TimeMarkerNodeT;
        std::any Interpolate(const TimeMarkerNode& next, float percent) const override;
    };

    // A keyed list of markers whose value at a time is interpolated between the markers around it.
    class TimeMarker {
    public:
        explicit TimeMarker(std::string id) : id(std::move(id)) {}
        virtual ~TimeMarker() = default;

        std::string id;
        std::vector<std::shared_ptr<TimeMarkerNode>> nodes;

        // By trigger time; equal times keep their insertion order.
        virtual void Sort();
        // (index of the marker in force, percent towards the next one).
        std::pair<int32_t, float> GetPositionAtTime(float time) const;

        // The empty T before the first marker. Throws std::bad_any_cast when T is not the markers' type.
        template <typename T>
        T GetValueAt(float time) const {
            if (nodes.empty() || time < nodes.front()->triggerTime) return T{};
            const auto [index, percent] = GetPositionAtTime(time);
            const auto position = static_cast<std::size_t>(index);
            if (position + 1 >= nodes.size()) return std::any_cast<T>(nodes.back()->rawValue());
            return std::any_cast<T>(nodes[position]->Interpolate(*nodes[position + 1], percent));
        }
    };

    CVCTimeMachine();

    float currentTime() const { return _currentTime; }
    // The same as Seek(time).
    void setCurrentTime(float time) { Seek(time); }

    // Appended as they come; no sorting and no duplicate check. A missing node is ignored. A node's times
    // must not change once it is added.
    void Add(std::shared_ptr<TimeNode> node);
    void Add(std::shared_ptr<TimeSpanNode> node);
    // Orders one-shots and spans by time (equal times keep the order they were added in), and every marker
    // track. Only the order of the callbacks of one seek depends on it.
    void Sort();

    // Moves the clock and runs, in this order, the actions of the one-shots in (previous time, time], then
    // the attaches and detaches of the spans in list order. The first seek after construction or a reset
    // only attaches. Time and started flag are set before any callback runs; a callback that throws is
    // logged and the others still run. A callback may seek again: the nested seek's callbacks replace those
    // of the outer seek not yet run.
    void Seek(float time);
    // Runs the attaches of every span holding the current time, without moving the time or starting the
    // timeline. An exception stops it and reaches the caller.
    void PreExecuteActiveNodes();
    // Not started, then a seek to 0: spans holding 0 attach and none detaches.
    void Reset();
    // Not started, time 0, no one-shots or spans; no callback runs and the marker tracks stay.
    void ResetAndClear();

    // The marker track of id; without one, a new empty track when autoNew, else nullptr.
    std::shared_ptr<TimeMarker> GetOrCreate(const std::string& id, bool autoNew);
    void AddMarker(const std::string& id, std::shared_ptr<TimeMarkerNode> marker);
    // The track's value at the current time; the empty T when there is no such track (none is created).
    template <typename T>
    T GetMarkerValue(const std::string& id) const {
        const auto track = _markers.find(id);
        if (track == _markers.end()) return T{};
        return track->second->template GetValueAt<T>(_currentTime);
    }

private:
    // A node time and the node's place in its list, for finding the nodes a seek passes without walking
    // them all.
    struct TimeIndex {
        float time;
        uint32_t at;
    };

    void RunCollected();
    // What a seek from previous to time calls: by walking every node, or from the time indexes.
    void CollectByWalking(float previous, float time);
    void CollectFromIndex(float previous, float time);
    // Collects the span's attach or detach when it holds one of the times and not the other.
    void CollectSpanChange(const std::shared_ptr<TimeSpanNode>& node, float previous, float time);
    void BuildIndex();

    std::vector<std::shared_ptr<TimeNode>> _listNotes;
    std::vector<std::shared_ptr<TimeSpanNode>> _listSpanNotes;
    float _currentTime = 0;
    bool _inited = false;
    // Rebuilt on the first seek after the lists change: one-shots by trigger time, spans by start and by
    // end time (NaN times, which no seek passes, left out), and a scratch list of list places.
    bool _indexed = false;
    std::vector<TimeIndex> _notesByTime;
    std::vector<TimeIndex> _spansByStart;
    std::vector<TimeIndex> _spansByEnd;
    std::vector<uint32_t> _places;
    // Collected callbacks, each keeping its node alive while it waits, since a callback may clear the lists.
    std::vector<std::shared_ptr<const Action>> _actions;
    std::unordered_map<std::string, std::shared_ptr<TimeMarker>> _markers;
};

}  // namespace Rhythm
