#include "platform/Rendering/Texture2D.h"

#include <algorithm>

namespace engine {

Texture2D::Texture2D(int32_t width, int32_t height, std::string name)
    : Object(std::move(name)), _width(std::max(1, width)), _height(std::max(1, height)) {}

}  // namespace engine
