/*
 * Keeps a render target's size and a created flag; Create only sets that flag, so repeated calls
 * also succeed.
 */
#include "platform/Rendering/RenderTexture.h"

#include <algorithm>
#include <utility>

namespace engine {

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth, std::string name)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _depth(depth) {
    setName(std::move(name));
}

bool RenderTexture::Create() {
    _created = true;
    return true;
}

}  // namespace engine
