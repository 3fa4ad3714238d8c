#pragma once

#include "platform/Math/Vector.h"

namespace TileMesh {

// Told about every size change of the widget it listens to.
class ISizeListener {
public:
    virtual ~ISizeListener() = default;
    virtual void OnResize(engine::Vector2 size) = 0;
};

}  // namespace TileMesh
