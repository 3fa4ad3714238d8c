#pragma once

#include <memory>

#include "platform/Core/Component.h"
#include "platform/Rendering/Sprite.h"

namespace Keltonar::Vantrel {

// Writes a sprite into one kind of component.
class ISpriteComponent {
public:
    virtual ~ISpriteComponent() = default;
    virtual void SetSprite(engine::Component* component, std::shared_ptr<engine::Sprite> sprite) = 0;
    virtual void SetNativeSize(engine::Component* component,
                               const std::shared_ptr<engine::Sprite>& sprite) = 0;
};

}  // namespace Keltonar::Vantrel
