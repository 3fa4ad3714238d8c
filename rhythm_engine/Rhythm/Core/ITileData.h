#pragma once

namespace Rhythm {

// The game layer's own per-tile object.
class ITileData {
public:
    virtual ~ITileData() = default;
};

}  // namespace Rhythm
