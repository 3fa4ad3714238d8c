/*
 * Moves a clock and calls back whatever the move passes, enters or leaves. Seek first sets the
 * time, then collects callbacks into _actions and finally runs them, so callbacks see the new time
 * and may change the node lists. The first seek and seeks involving NaN walk the whole lists; the
 * others look up time-sorted indexes, which are rebuilt when a change to the lists has marked them
 * stale. Marker tracks stand apart: they call nothing back and are read by interpolating between
 * neighbouring markers.
 */
#include "rhythm_engine/Rhythm/System/CVCTimeMachine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/Log/Debug.h"
#include "platform/Math/Mathf.h"
#include "rhythm_engine/Rhythm/Core/TimeOrder.h"

namespace Rhythm {

namespace {

// Reserved up front so that ordinary seeks need not allocate; a seek that collects more simply
// grows the list.
constexpr std::size_t kActionCapacity = 32;

// Builds a time-sorted list of places and leaves the node list in its own order. NaN has no
// consistent order under <, which both this sort and the binary searches in Passed depend on.
template <typename Node, typename Time>
void IndexTimes(const std::vector<std::shared_ptr<Node>>& nodes, Time time, auto& index) {
    index.clear();
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        const float value = time(*nodes[at]);
        if (!std::isnan(value)) index.push_back({value, static_cast<uint32_t>(at)});
    }
    std::stable_sort(index.begin(), index.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

// The entries with a time in (after, upTo].
template <typename Index>
std::pair<typename Index::const_iterator, typename Index::const_iterator> Passed(const Index& index,
                                                                                 float after, float upTo) {
    // Using upper_bound at both ends leaves out entries at after and takes in those at upTo: times
    // 1, 2, 2, 3 with (1, 2] give both 2s. The caller must pass after <= upTo, or the range would
    // run backwards.
    const auto byTime = [](float time, const auto& entry) { return time < entry.time; };
    return {std::upper_bound(index.begin(), index.end(), after, byTime),
            std::upper_bound(index.begin(), index.end(), upTo, byTime)};
}

}  // namespace

std::any CVCTimeMachine::TimeMarkerNode::Interpolate(const TimeMarkerNode&, float) const {
    return rawValue();
}

// Needs next to hold a float too; any other type makes any_cast throw std::bad_any_cast. From 2 to
// 6 at 0.25 the result is 3.
std::any CVCTimeMachine::TimeMarkerFloat::Interpolate(const TimeMarkerNode& next, float percent) const {
    const float target = std::any_cast<float>(next.rawValue());
    return value + engine::Mathf::Clamp01(percent) * (target - value);
}

std::any CVCTimeMachine::TimeMarkerVector3::Interpolate(const TimeMarkerNode& next, float percent) const {
    const auto target = std::any_cast<engine::Vector3>(next.rawValue());
    return value + engine::Mathf::Clamp01(percent) * (target - value);
}

void CVCTimeMachine::TimeMarker::Sort() {
    std::stable_sort(nodes.begin(), nodes.end(), [](const auto& a, const auto& b) {
        return TimeOrder::Before(a->triggerTime, b->triggerTime);
    });
}

// Needs the markers in time order, as it tests the ends first and then takes the first marker at
// or after time as the segment's end. Markers at 0, 10 and 20 give {0, 0.5} at time 5, {0, 1} at
// time 10 and {2, 1} from 20 on.
std::pair<int32_t, float> CVCTimeMachine::TimeMarker::GetPositionAtTime(float time) const {
    const std::size_t count = nodes.size();
    if (count == 0) return {0, 0.0f};
    if (count == 1) return {0, time < nodes.front()->triggerTime ? 0.0f : 1.0f};
    if (time <= nodes.front()->triggerTime) return {0, 0.0f};
    if (time >= nodes.back()->triggerTime) return {static_cast<int32_t>(count - 1), 1.0f};
    for (std::size_t k = 1; k < count; ++k) {
        const float end = nodes[k]->triggerTime;
        if (!(end >= time)) continue;
        const float start = nodes[k - 1]->triggerTime;
        const auto index = static_cast<int32_t>(k - 1);
        // In a sorted track the start lies before time and the end does not, so the span is
        // positive; a NaN start fails this test.
        if (!(end - start > 0)) {
            engine::Debug::LogWarning("Should never be here!");
            return {index, 1.0f};
        }
        return {index, (time - start) / (end - start)};
    }
    engine::Debug::LogWarning("Should never be here!");
    return {0, 0.0f};
}

CVCTimeMachine::CVCTimeMachine() {
    _actions.reserve(kActionCapacity);
}

// Marks the indexes stale instead of updating them, so adding many nodes costs one rebuild at a
// later seek.
void CVCTimeMachine::Add(std::shared_ptr<TimeNode> node) {
    if (!node) return;
    _listNotes.push_back(std::move(node));
    _indexed = false;
}

void CVCTimeMachine::Add(std::shared_ptr<TimeSpanNode> node) {
    if (!node) return;
    _listSpanNotes.push_back(std::move(node));
    _indexed = false;
}

// The entries refer to nodes by their place in the lists, so whatever adds, reorders or removes
// nodes has to clear _indexed.
void CVCTimeMachine::BuildIndex() {
    IndexTimes(
        _listNotes, [](const TimeNode& node) { return node.triggerTime; }, _notesByTime);
    IndexTimes(
        _listSpanNotes, [](const TimeSpanNode& node) { return node.startTime; }, _spansByStart);
    IndexTimes(
        _listSpanNotes, [](const TimeSpanNode& node) { return node.endTime; }, _spansByEnd);
    _indexed = true;
}

void CVCTimeMachine::Sort() {
    _indexed = false;
    std::stable_sort(_listNotes.begin(), _listNotes.end(), [](const auto& a, const auto& b) {
        return TimeOrder::Before(a->triggerTime, b->triggerTime);
    });
    std::stable_sort(_listSpanNotes.begin(), _listSpanNotes.end(), [](const auto& a, const auto& b) {
        return TimeOrder::Before(a->startTime, b->startTime);
    });
    for (const auto& [id, track] : _markers)
        track->Sort();
}

void CVCTimeMachine::Seek(float time) {
    const float previous = _currentTime;
    _currentTime = time;
    // Drops what an outer seek had still to run when this one is called from a callback.
    _actions.clear();
    // The first seek attaches every span holding the time; a NaN time has no place in the indexes.
    if (!_inited || std::isnan(previous) || std::isnan(time)) {
        CollectByWalking(previous, time);
    } else {
        if (!_indexed) BuildIndex();
        CollectFromIndex(previous, time);
    }
    // Set after collecting, because CollectByWalking reads it to recognise the first seek, and
    // before running, so that a seek made by a callback counts as a later one.
    _inited = true;
    RunCollected();
}

// A NaN time lies in no span and passes no one-shot: seeking from 5 to NaN detaches the spans
// holding 5, and seeking back attaches them again.
void CVCTimeMachine::CollectByWalking(float previous, float time) {
    for (const std::shared_ptr<TimeNode>& node : _listNotes) {
        if (previous < node->triggerTime && node->triggerTime <= time && node->action)
            _actions.emplace_back(node, &node->action);
    }
    for (const std::shared_ptr<TimeSpanNode>& node : _listSpanNotes) {
        // With no earlier state to compare with, each span holding the time attaches and none
        // detaches.
        if (!_inited) {
            if (node->IsAttaching(time) && node->attachAction)
                _actions.emplace_back(node, &node->attachAction);
            continue;
        }
        CollectSpanChange(node, previous, time);
    }
}

void CVCTimeMachine::CollectFromIndex(float previous, float time) {
    // Places are collected, then taken in list order, as the walk over every node would meet them.
    _places.clear();
    // One-shots do not fire on a backward move or a seek to the same time.
    if (previous < time) {
        const auto [first, last] = Passed(_notesByTime, previous, time);
        for (auto entry = first; entry != last; ++entry)
            _places.push_back(entry->at);
        std::sort(_places.begin(), _places.end());
        for (const uint32_t at : _places) {
            const std::shared_ptr<TimeNode>& node = _listNotes[at];
            if (node->action) _actions.emplace_back(node, &node->action);
        }
    }
    // A span enters or leaves only when its start or its end lies between the two times.
    const float low = std::min(previous, time), high = std::max(previous, time);
    _places.clear();
    // Taking the range as (low, high] suits spans that exclude their end, in both directions. For
    // a span [2, 4), moving 3 to 4 finds its end and detaches, and moving 4 to 3 finds the same
    // end and attaches.
    for (const auto* index : {&_spansByStart, &_spansByEnd}) {
        const auto [first, last] = Passed(*index, low, high);
        for (auto entry = first; entry != last; ++entry)
            _places.push_back(entry->at);
    }
    std::sort(_places.begin(), _places.end());
    // A span with both its start and its end in the range was listed twice and must be handled
    // once; unique needs the sort before it.
    _places.erase(std::unique(_places.begin(), _places.end()), _places.end());
    for (const uint32_t at : _places)
        CollectSpanChange(_listSpanNotes[at], previous, time);
}

// Compares the two end points of the move, so a span [2, 4) jumped over from 1 to 5 calls neither
// action.
void CVCTimeMachine::CollectSpanChange(const std::shared_ptr<TimeSpanNode>& node, float previous,
                                       float time) {
    const bool isIn = node->IsAttaching(time);
    const bool wasIn = node->IsAttaching(previous);
    // The pointer shares ownership of the node but points at its action, so the function is not
    // copied and outlives a clearing of the lists.
    if (isIn && !wasIn && node->attachAction) _actions.emplace_back(node, &node->attachAction);
    if (wasIn && !isIn && node->detachAction) _actions.emplace_back(node, &node->detachAction);
}

void CVCTimeMachine::RunCollected() {
    // By index, and re-reading the size: a nested seek empties the list, which ends this run.
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        // A copy, so the running action stays alive when a nested seek empties _actions.
        const std::shared_ptr<const Action> action = _actions[i];
        try {
            (*action)();
        } catch (const std::exception& exception) {
            engine::Debug::LogError(std::string("Error invoking time machine action: ") + exception.what());
        } catch (...) {
            engine::Debug::LogError("Error invoking time machine action: unknown exception");
        }
    }
    _actions.clear();
}

// Leaves _inited as it is, so a first Seek to the same time afterwards runs these attaches again.
// It shares _actions with Seek: called from a seek's callback, it discards the callbacks that seek
// had left.
void CVCTimeMachine::PreExecuteActiveNodes() {
    _actions.clear();
    for (const std::shared_ptr<TimeSpanNode>& node : _listSpanNotes) {
        if (node->IsAttaching(_currentTime) && node->attachAction)
            _actions.emplace_back(node, &node->attachAction);
    }
    // No guard here: the first exception ends the run and reaches the caller.
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        const std::shared_ptr<const Action> action = _actions[i];
        try {
            (*action)();
        } catch (...) {
            // Otherwise the callbacks not run would stay in the list and keep their nodes alive.
            _actions.clear();
            throw;
        }
    }
    _actions.clear();
}

void CVCTimeMachine::Reset() {
    // Cleared before the seek, so that spans attached at the old time are not compared and get no
    // detach.
    _inited = false;
    Seek(0);
}

// Leaves _actions alone: called from a seek's callback, the callbacks already collected still run,
// on nodes they keep alive themselves.
void CVCTimeMachine::ResetAndClear() {
    _inited = false;
    _currentTime = 0;
    _listNotes.clear();
    _listSpanNotes.clear();
    _indexed = false;
}

std::shared_ptr<CVCTimeMachine::TimeMarker> CVCTimeMachine::GetOrCreate(const std::string& id, bool autoNew) {
    if (const auto track = _markers.find(id); track != _markers.end()) return track->second;
    if (!autoNew) return nullptr;
    auto track = std::make_shared<TimeMarker>(id);
    _markers.emplace(id, track);
    return track;
}

// Appends without sorting, so a marker added out of time order needs a Sort before the track is
// read.
void CVCTimeMachine::AddMarker(const std::string& id, std::shared_ptr<TimeMarkerNode> marker) {
    if (marker) GetOrCreate(id, true)->nodes.push_back(std::move(marker));
}

}  // namespace Rhythm
