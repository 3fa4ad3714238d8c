/*
 * Clamps a texture's size at construction and guards its mip-map flag.
 */
#include "platform/Rendering/Texture2D.h"

#include <algorithm>

#include "platform/Log/Debug.h"

namespace engine {

// A 0x-5 request becomes 1x1, so code dividing by width or height never meets zero.
Texture2D::Texture2D(int32_t width, int32_t height, std::string name)
    : Object(std::move(name)), _width(std::max(1, width)), _height(std::max(1, height)) {}

void Texture2D::setIgnoreMipmapLimit(bool ignore) {
    // The flag keeps its earlier value here, even when the call would not have changed it.
    if (!_readable) {
        Debug::LogError("[Texture2D] Cannot change the mip-map limit flag of \"" + name() +
                        "\": the texture is no longer readable");
        return;
    }
    _ignoreMipmapLimit = ignore;
}

}  // namespace engine
