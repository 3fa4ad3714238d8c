#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rhythm_engine/Rhythm/System/MetaInfo.h"

namespace Rhythm {

// All metas of one key as timed nodes. At a song time it tells the value in force, the node after it and
// whether the value changed since the last update. Main thread only.
class MetaLogic {
public:
    struct InterpolationData {
        int32_t previous;
        int32_t next;
        float percent;
    };

    explicit MetaLogic(std::string id) : _id(std::move(id)) {}
    MetaLogic(const MetaLogic&) = delete;
    MetaLogic& operator=(const MetaLogic&) = delete;
    virtual ~MetaLogic() = default;

    const std::string& id() const { return _id; }
    bool isValid() const { return !infos.empty(); }

    virtual void AddNode(float time, int32_t index, const std::string& value);
    // Orders the nodes by time (ties keep their order) and sets their durations; the last node lasts until
    // endTime, or for ever without one.
    virtual void Calculate(std::optional<float> endTime);
    // Refreshes currentMeta and nextMeta for time; true when the value in force changed. The first update
    // after construction or a reset always reports a change.
    virtual bool Update(float time);
    // Drops every node and both copies.
    virtual void Reset();

    // (node in force, node after it, percent between them); -1 where there is none. The node in force is the
    // last one strictly before time, except that the first one holds up to its own time and the last one
    // from its own time on.
    InterpolationData GetInterpolationData(float time) const;
    // The value of the node in force, without touching the copies; empty without nodes.
    std::string GetValueAtTime(float time) const;
    void CalculateDurations(std::optional<float> endTime);

    // In time order once calculated. Look-ups index the nodes' times when the list changes size or is
    // sorted; a node's time must not change otherwise.
    std::vector<std::shared_ptr<MetaInfo>> infos;
    std::shared_ptr<MetaInfo> currentMeta;
    std::shared_ptr<MetaInfo> nextMeta;

protected:
    void SortByTime();

private:
    // The node times in one flat list, and whether their order lets a look-up search them by halves (NaN
    // times only first, the rest ascending).
    struct TimeIndex {
        bool valid = false;
        const void* storage = nullptr;
        std::size_t size = 0;
        bool ordered = false;
        std::vector<float> times;
        // The last answer of an ordered look-up (0 for none): the tiles of a frame ask for close times.
        std::size_t lastFound = 0;
    };
    const TimeIndex& Times() const;
    // The first node from 1 on whose time is at or after time, in this track's index (Times()); count when
    // there is none.
    std::size_t FirstNodeAtOrAfter(const TimeIndex& index, float time) const;

    std::string _id;
    mutable TimeIndex _times;
};

}  // namespace Rhythm
