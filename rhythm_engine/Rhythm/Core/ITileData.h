#pragma once

// The game layer's own per-tile object.
class ITileData {
public:
    virtual ~ITileData() = default;
};
