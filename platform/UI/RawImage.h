#pragma once

#include <memory>

#include "platform/Math/Rect.h"
#include "platform/Rendering/Texture2D.h"
#include "platform/UI/Graphic.h"

namespace engine::ui {

// A texture on the canvas, shown through a rectangle of its UV space (offset and size, in texture units;
// values past 0..1 wrap as the texture repeats).
class RawImage final : public Graphic {
public:
    RawImage() = default;

    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<Texture2D> texture) { _texture = std::move(texture); }
    const Rect& uvRect() const { return _uvRect; }
    void setUvRect(const Rect& rect) { _uvRect = rect; }

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::ui
