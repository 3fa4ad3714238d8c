#pragma once

#include <memory>

namespace Rhythm {

class RhythmContext;
class TileContext;

// A pooled tile view attached to one live tile.
class IRhythmTile {
public:
    virtual ~IRhythmTile() = default;

    virtual RhythmContext* context() const = 0;
    virtual void setContext(RhythmContext* context) = 0;
    virtual const std::shared_ptr<TileContext>& tileContext() const = 0;
    virtual void setTileContext(std::shared_ptr<TileContext> tile) = 0;
    virtual void OnAttach(TileContext& tile) = 0;
    virtual void OnDetach() = 0;
    // Shows the tile's new status.
    virtual void RefreshTileStatus() = 0;
};

}  // namespace Rhythm
