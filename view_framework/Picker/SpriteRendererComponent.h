#pragma once

#include <memory>

#include "view_framework/Picker/ISpriteComponent.h"

namespace Keltonar::Vantrel {

// Writes sprites into engine::SpriteRenderer.
class SpriteRendererComponent : public ISpriteComponent {
public:
    void SetSprite(engine::Component* component, std::shared_ptr<engine::Sprite> sprite) override;
    // The draw size becomes the sprite rectangle's width and height.
    void SetNativeSize(engine::Component* component, const std::shared_ptr<engine::Sprite>& sprite) override;
};

}  // namespace Keltonar::Vantrel
