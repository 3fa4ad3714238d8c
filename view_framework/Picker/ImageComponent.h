#pragma once

#include <memory>

#include "view_framework/Picker/ISpriteComponent.h"

namespace Keltonar::Vantrel {

// Writes sprites into the UI image.
class ImageComponent : public ISpriteComponent {
public:
    void SetSprite(engine::Component* component, std::shared_ptr<engine::Sprite> sprite) override;
    // The image's rectangle takes the sprite's pixel size.
    void SetNativeSize(engine::Component* component, const std::shared_ptr<engine::Sprite>& sprite) override;
};

}  // namespace Keltonar::Vantrel
