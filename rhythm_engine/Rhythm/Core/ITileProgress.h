#pragma once

namespace Rhythm {

// A tile view that shows the fill of a long tile.
class ITileProgress {
public:
    virtual ~ITileProgress() = default;
    virtual void RefreshTileProgress() = 0;
};

}  // namespace Rhythm
