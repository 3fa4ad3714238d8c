#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    float GetDistanceAtTime(float time) const;
    // The inverse of GetDistanceAtTime: the earliest time at which the distance is reached. Past the last
    // node's distance, the last node's time; 0 for an empty track.
    float GetTimeAtDistance(float distance) const;
    // Each note's position becomes the distance at its time.
    void PreCalculateNotePositions(const std::vector<std::shared_ptr<SongNote>>& notes) const;

private:
    const Info& InfoAt(int32_t index) const;
    const Info* InfoOrNull(int32_t index) const;
    void AddDefaultNode();
    void AddInfo(float time, int32_t index, std::string rawValue, float speed);
};

}  // namespace Rhythm
