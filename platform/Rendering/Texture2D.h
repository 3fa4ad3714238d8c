#pragma once

#include <cstdint>
#include <string>

#include "platform/Core/Object.h"

namespace engine {

// An image's identity and size; pixels are not held, as nothing is drawn.
class Texture2D final : public Object {
public:
    // A size below 1 is raised to 1, as an image has at least one pixel.
    Texture2D(int32_t width, int32_t height, std::string name = "");

    int32_t width() const { return _width; }
    int32_t height() const { return _height; }

    // Whether scripts may read its pixels (textures made at run time are).
    bool isReadable = true;
    // Keeps every mipmap level whatever the device's texture quality limit.
    bool ignoreMipmapLimit = false;

private:
    int32_t _width;
    int32_t _height;
};

}  // namespace engine
