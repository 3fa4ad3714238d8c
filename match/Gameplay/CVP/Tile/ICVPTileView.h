#pragma once

#include "match/Gameplay/CVP/Tile/CVPTileKind.h"

namespace Match {

// What scoring and the bots read of a match tile view: its kind, whether a long tile was held to its end
// and whether a spacebar tile belongs to show time. A view that does not implement it is a regular tile.
class ICVPTileView {
public:
    virtual ~ICVPTileView() = default;

    virtual CVPTileKind TileKind() const = 0;
    // Long tiles: held to the end.
    virtual bool IsCompleted() const { return false; }
    // Spacebar tiles: shown as a show-time note.
    virtual bool IsNoteShowTime() const { return false; }
};

}  // namespace Match
