#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Match {

class CV3Tile2;

// The pooled effect a match tile view holds while attached. The view tells it about every status change
// and resets it before handing it back to the effect pool.
class ICVPTileVFX {
public:
    virtual ~ICVPTileVFX() = default;

    // The tile may be null: a reset goes back to the default look without a tile.
    virtual void OnSetDefaultState(CV3Tile2* tile) = 0;
    virtual void OnSetTouchState(CV3Tile2* tile) = 0;
    virtual void OnSetMissState(CV3Tile2* tile) = 0;
    virtual void OnSetEndState(CV3Tile2* tile) = 0;
    virtual void ResetVFX() = 0;
    virtual engine::GameObject* sceneObject() const = 0;
    virtual engine::Transform* transform() const = 0;
};

}  // namespace Match
