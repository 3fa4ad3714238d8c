#pragma once

#include <memory>

#include "platform/Rendering/Sprite.h"
#include "platform/UI/Graphic.h"

namespace engine::ui {

// A sprite on the canvas. A filled image shows only fillAmount of its sprite.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    Image() = default;

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void setSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Type type() const { return _type; }
    void setType(Type type) { _type = type; }
    float fillAmount() const { return _fillAmount; }
    // Clamped to [0, 1].
    void setFillAmount(float amount);
    bool preserveAspect() const { return _preserveAspect; }
    void setPreserveAspect(bool preserve) { _preserveAspect = preserve; }

private:
    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
};

}  // namespace engine::ui
