/*
 * Keeps timed text nodes and answers which one is in force at a song time. AddNode appends in any
 * order; Calculate then sorts and sets durations, and look-ups expect that to have happened.
 * Update and GetValueAtTime both go through GetInterpolationData, which searches a flat copy of
 * the node times that Times() rebuilds on demand. That copy and its remembered last answer are
 * mutable, so const look-ups write shared state too.
 */
#include "rhythm_engine/Rhythm/System/MetaLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Log/Debug.h"
#include "rhythm_engine/Rhythm/Core/TimeOrder.h"

namespace Rhythm {

void MetaLogic::AddNode(float time, int32_t index, const std::string& value) {
    auto info = std::make_shared<MetaInfo>();
    info->time = time;
    info->index = index;
    info->rawValue = value;
    info->value = value;
    infos.push_back(std::move(info));
}

void MetaLogic::Calculate(std::optional<float> endTime) {
    if (infos.empty()) return;
    SortByTime();
    CalculateDurations(endTime);
}

void MetaLogic::SortByTime() {
    // The storage and size checks in Times() cannot notice nodes that merely change places, so the
    // flag has to drop here.
    _times.valid = false;
    std::stable_sort(infos.begin(), infos.end(),
                     [](const auto& a, const auto& b) { return TimeOrder::Before(a->time, b->time); });
}

void MetaLogic::CalculateDurations(std::optional<float> endTime) {
    // Written as i + 1 < size because size - 1 would wrap around on an empty list, which is only
    // turned away after the loop.
    for (std::size_t i = 0; i + 1 < infos.size(); ++i)
        infos[i]->duration = infos[i + 1]->time - infos[i]->time;
    if (infos.empty()) return;
    MetaInfo& last = *infos.back();
    // With the last node at 10, an endTime of 12 gives 2 and an endTime of 8 gives 0, never a
    // negative duration.
    last.duration = endTime ? std::max(*endTime - last.time, 0.0f) : std::numeric_limits<float>::max();
}

bool MetaLogic::Update(float time) {
    const InterpolationData data = GetInterpolationData(time);
    const bool hadCurrent = currentMeta != nullptr;
    if (!currentMeta) currentMeta = std::make_shared<MetaInfo>();

    // Compared before it is overwritten, so that a per-frame update copies no text.
    bool changed = !hadCurrent;
    if (infos.empty()) {
        changed = changed || !currentMeta->value.empty();
        currentMeta->value.clear();
        currentMeta->rawValue.clear();
        currentMeta->index = -1;
    } else {
        // Before the first node there is no previous one, so the first node's value already holds.
        const MetaInfo& source =
            *infos[static_cast<std::size_t>(data.previous >= 0 ? data.previous : data.next)];
        changed = changed || currentMeta->value != source.value;
        *currentMeta = source;
    }
    // The assignment above also copied the node's own time; the time asked for replaces it, while
    // duration stays the node's.
    currentMeta->time = time;

    if (!nextMeta) nextMeta = std::make_shared<MetaInfo>();
    if (data.next < 0)
        *nextMeta = MetaInfo();
    else
        *nextMeta = *infos[static_cast<std::size_t>(data.next)];
    return changed;
}

void MetaLogic::Reset() {
    _times.valid = false;
    infos.clear();
    currentMeta = nullptr;
    nextMeta = nullptr;
}

const MetaLogic::TimeIndex& MetaLogic::Times() const {
    // AddNode sets no flag: the changed size is what makes the index rebuild after it.
    if (_times.valid && _times.storage == infos.data() && _times.size == infos.size()) return _times;
    _times.times.clear();
    for (const auto& info : infos)
        _times.times.push_back(info->time);
    const auto numbers =
        std::find_if(_times.times.begin(), _times.times.end(), [](float time) { return !std::isnan(time); });
    _times.ordered = std::none_of(numbers, _times.times.end(), [](float time) { return std::isnan(time); }) &&
                     std::is_sorted(numbers, _times.times.end());
    _times.storage = infos.data();
    _times.size = infos.size();
    _times.lastFound = 0;
    _times.valid = true;
    return _times;
}

std::size_t MetaLogic::FirstNodeAtOrAfter(const TimeIndex& index, float time) const {
    if (index.ordered && !std::isnan(time)) {
        const std::vector<float>& times = index.times;
        // Negated so that a NaN node time counts as before; leading NaN times then still leave the
        // list split in two for the search.
        const auto before = [time](float end) { return !(end >= time); };
        // The same answer as the search below whenever the previous one still splits the list at time.
        const std::size_t last = index.lastFound;
        // With times 0, 2, 4, 6 and a last answer of 2, time 3 returns 2 at once, since 4 is at or
        // after it and 2 is before it. An answer of 1 needs no lower check, as the search starts
        // at 1.
        if (last >= 1 && last <= times.size() && (last == times.size() || !before(times[last])) &&
            (last == 1 || before(times[last - 1])))
            return last;
        const auto found = std::partition_point(times.begin() + 1, times.end(), before);
        _times.lastFound = static_cast<std::size_t>(found - times.begin());
        return _times.lastFound;
    }
    for (std::size_t k = 1; k < index.times.size(); ++k) {
        if (index.times[k] >= time) return k;
    }
    return index.times.size();
}

MetaLogic::InterpolationData MetaLogic::GetInterpolationData(float time) const {
    const std::size_t count = infos.size();
    if (count == 0) return {-1, -1, 0};
    // Node times come from the flat index: a look-up per tile a frame should not visit every node it reads.
    const TimeIndex& index = Times();
    const std::vector<float>& times = index.times;
    if (count == 1) return time < times.front() ? InterpolationData{-1, 0, 0} : InterpolationData{0, -1, 1};
    const auto last = static_cast<int32_t>(count - 1);
    // A time equal to a node's still belongs to the segment before it. With nodes at 0 and 4, time
    // 0 gives {-1, 0, 0}, time 3 gives {0, 1, 0.75} and time 4 gives {1, -1, 1}.
    if (time <= times.front()) return {-1, 0, 0};
    if (time >= times.back()) return {last, -1, 1};
    const std::size_t k = FirstNodeAtOrAfter(index, time);
    if (k < count) {
        const float end = times[k];
        const float start = times[k - 1];
        const auto next = static_cast<int32_t>(k);
        // The negated test also catches a NaN difference, which would otherwise reach the
        // division.
        if (!(end - start > 0)) {
            engine::Debug::LogWarning("MetaController: Zero duration between nodes");
            return {next - 1, next, 1};
        }
        return {next - 1, next, (time - start) / (end - start)};
    }
    // A NaN time ends up here: it fails both end checks, and no node compares as at or after it.
    engine::Debug::LogWarning("MetaController: Should never reach here");
    return {last, -1, 1};
}

std::string MetaLogic::GetValueAtTime(float time) const {
    if (infos.empty()) return {};
    const InterpolationData data = GetInterpolationData(time);
    return infos[static_cast<std::size_t>(data.previous >= 0 ? data.previous : data.next)]->value;
}

}  // namespace Rhythm
