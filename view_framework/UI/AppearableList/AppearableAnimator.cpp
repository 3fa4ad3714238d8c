/*
 * Forwards a list's play request to the animator found on the same object. Without an animator,
 * Play does nothing.
 */
#include "view_framework/UI/AppearableList/AppearableAnimator.h"

#include "platform/Core/GameObject.h"

namespace Keltonar::Vantrel {

void AppearableAnimator::Awake() {
    // This replaces any value assigned to the field beforehand.
    animator = gameObject()->GetComponent<engine::Animator>();
}

void AppearableAnimator::Play(const std::string& name) {
    if (animator) animator->Play(name);
}

}  // namespace Keltonar::Vantrel
