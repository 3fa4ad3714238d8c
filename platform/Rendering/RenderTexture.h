#pragma once

#include <cstdint>
#include <string>

#include "platform/Core/Object.h"

namespace engine {

// An image a camera draws into instead of the screen, shown elsewhere by the interface. Nothing is drawn:
// it holds its size and whether its storage exists.
class RenderTexture final : public Object {
public:
    // A size below 1 is raised to 1; depth is the depth buffer's bits (0, 16 or 24).
    RenderTexture(int32_t width, int32_t height, int32_t depth = 24, std::string name = "");

    int32_t width() const { return _width; }
    int32_t height() const { return _height; }
    int32_t depth() const { return _depth; }

    // Storage is made on first use by a camera, or here; true once it exists.
    bool Create();
    bool IsCreated() const { return _created; }
    void Release() { _created = false; }

private:
    int32_t _width;
    int32_t _height;
    int32_t _depth;
    bool _created = false;
};

}  // namespace engine
