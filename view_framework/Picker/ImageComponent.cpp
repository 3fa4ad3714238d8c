/*
 * Applies sprites to UI images passed as plain components; each method casts first and does
 * nothing for a component of another kind.
 */
#include "view_framework/Picker/ImageComponent.h"

#include "platform/Core/GameObject.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"

namespace Keltonar::Vantrel {

void ImageComponent::SetSprite(engine::Component* component, std::shared_ptr<engine::Sprite> sprite) {
    if (auto* image = dynamic_cast<engine::ui::Image*>(component)) image->setSprite(std::move(sprite));
}

void ImageComponent::SetNativeSize(engine::Component* component,
                                   const std::shared_ptr<engine::Sprite>& sprite) {
    auto* image = dynamic_cast<engine::ui::Image*>(component);
    if (!image || !sprite) return;
    auto* rect = image->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vector2 size = sprite->rect().size();
    // The call allows for the current anchors, so a 64 by 32 sprite gives a 64 by 32 rectangle
    // even when they stretch with the parent.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}

}  // namespace Keltonar::Vantrel
