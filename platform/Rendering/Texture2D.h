#pragma once

#include <cstdint>
#include <string>

#include "platform/Core/Object.h"

namespace engine {

// An image's identity, size and import flags; pixels are not held, as nothing is drawn.
class Texture2D final : public Object {
public:
    // A size below 1 is raised to 1, as an image has at least one pixel.
    Texture2D(int32_t width, int32_t height, std::string name = "");

    int32_t width() const { return _width; }
    int32_t height() const { return _height; }

    // Whether code may still read and change the texture; a made or downloaded texture is, until it is
    // made no longer readable (after which its flags are fixed, as the GPU copy is all that is left).
    bool isReadable() const { return _readable; }
    void MakeNoLongerReadable() { _readable = false; }
    // Shown at full resolution whatever the quality setting's global mip-map limit. Setting it on a texture
    // that is no longer readable is logged and ignored.
    bool ignoreMipmapLimit() const { return _ignoreMipmapLimit; }
    void setIgnoreMipmapLimit(bool ignore);

private:
    int32_t _width;
    int32_t _height;
    bool _readable = true;
    bool _ignoreMipmapLimit = false;
};

}  // namespace engine
