#pragma once

#include <memory>
#include <string>

#include "platform/Core/Object.h"
#include "platform/Math/Rect.h"
#include "platform/Math/Vector.h"

namespace engine {

class Texture2D;

// A rectangle of a texture with a pivot, a nine-slice border and a pixels-per-unit scale.
class Sprite final : public Object {
public:
    // rect is in texture pixels, pivot a fraction of rect, border (left, bottom, right, top) in pixels.
    // Returns null, with a logged error, for a missing texture, a rectangle outside the texture or
    // empty, a non-positive pixels-per-unit, or borders that are negative or larger than the rectangle.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          Vector4 border = {0, 0, 0, 0}, std::string name = "");

    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    const Rect& rect() const { return _rect; }
    // In pixels from the rectangle's lower left corner.
    Vector2 pivot() const { return _pivot * _rect.size(); }
    Vector2 normalizedPivot() const { return _pivot; }
    const Vector4& border() const { return _border; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // Size in world units.
    Vector2 size() const { return _rect.size() / _pixelsPerUnit; }

private:
    struct Token {};

public:
    Sprite(Token, std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit,
           Vector4 border, std::string name);

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border;
};

}  // namespace engine
