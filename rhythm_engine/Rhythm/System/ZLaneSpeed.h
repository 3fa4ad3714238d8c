#pragma once

namespace Rhythm {

// Depth, lane and scroll speed at a moment of the song.
struct ZLaneSpeed {
    float z = 0;
    float lane = 0;
    float speed = 0;

    // z and lane blend with percent clamped to [0, 1]; speed switches to the target's once percent reaches 1.
    ZLaneSpeed Interpolate(const ZLaneSpeed& target, float percent) const;

    bool operator==(const ZLaneSpeed&) const = default;
};

}  // namespace Rhythm
