#pragma once

#include <cstdint>
#include <string>

namespace Rhythm {

// One node of a meta track, or a track's copy of the node in force. Times are song (audio) times.
class MetaInfo {
public:
    MetaInfo() = default;
    MetaInfo(const MetaInfo&) = default;
    MetaInfo& operator=(const MetaInfo&) = default;
    virtual ~MetaInfo() = default;

    // The node's song time; in a track's current copy, the time last looked up.
    float time = 0;
    // The note whose meta made the node; -1 for nodes a track adds itself and for "no node".
    int32_t index = -1;
    std::string rawValue;
    // Time to the next node.
    float duration = 0;
    // The same text as rawValue in a generic track; empty in the visual-speed track.
    std::string value;

    float endTime() const { return time + duration; }
};

}  // namespace Rhythm
