/*
 * Applies a sprite, and on request its size, to a component handed over as the base type. Both
 * methods cast it themselves and do nothing when it is of another type.
 */
#include "view_framework/Picker/SpriteRendererComponent.h"

#include "platform/Rendering/SpriteRenderer.h"

namespace Keltonar::Vantrel {

void SpriteRendererComponent::SetSprite(engine::Component* component,
                                        std::shared_ptr<engine::Sprite> sprite) {
    if (auto* renderer = dynamic_cast<engine::SpriteRenderer*>(component))
        renderer->setSprite(std::move(sprite));
}

void SpriteRendererComponent::SetNativeSize(engine::Component* component,
                                            const std::shared_ptr<engine::Sprite>& sprite) {
    auto* renderer = dynamic_cast<engine::SpriteRenderer*>(component);
    if (!renderer || !sprite) return;
    // A sprite with a 64 by 32 rectangle gives a draw size of 64 by 32, whatever size was set
    // before.
    renderer->setSize(sprite->rect().size());
}

}  // namespace Keltonar::Vantrel
