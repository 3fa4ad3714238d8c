/*
 * Builds sprites through a factory that checks its input in order and logs the first failure. The
 * constructor repeats none of these checks, so the size and pivot getters rely on Create having
 * made them. Nothing is thrown for bad input; the caller has to test for null.
 */
#include "platform/Rendering/Sprite.h"

#include "platform/Log/Debug.h"
#include "platform/Rendering/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border, std::string name) {
    // Comes first because the rectangle check reads the texture's width and height.
    if (!texture) {
        Debug::LogError("Sprite.Create: the texture is missing");
        return nullptr;
    }
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.xMax() > texture->width() ||
        rect.yMax() > texture->height()) {
        Debug::LogErrorFormat(
            "Sprite.Create: rectangle ({}, {}, {}, {}) is empty or outside the {}x{} texture", rect.x, rect.y,
            rect.width, rect.height, texture->width(), texture->height());
        return nullptr;
    }
    // Written as a negation so that NaN is refused as well as zero and negatives; size() divides
    // by this value.
    if (!(pixelsPerUnit > 0)) {
        Debug::LogErrorFormat("Sprite.Create: pixels per unit must be positive, got {}", pixelsPerUnit);
        return nullptr;
    }
    // Opposite borders are summed, as they share one side: in a 100 pixel wide rectangle, left 60
    // and right 50 make 110 and are refused, while 60 and 40 just fit.
    if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 || border.x + border.z > rect.width ||
        border.y + border.w > rect.height) {
        Debug::LogErrorFormat("Sprite.Create: border ({}, {}, {}, {}) does not fit the {}x{} rectangle",
                              border.x, border.y, border.z, border.w, rect.width, rect.height);
        return nullptr;
    }
    return std::make_shared<Sprite>(Token{}, std::move(texture), rect, pivot, pixelsPerUnit, border,
                                    std::move(name));
}

Sprite::Sprite(Token, std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot,
               float pixelsPerUnit, Vector4 border, std::string name)
    : Object(std::move(name)),
      _texture(std::move(texture)),
      _rect(rect),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit),
      _border(border) {}

}  // namespace engine
