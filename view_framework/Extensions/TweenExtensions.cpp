/*
 * Creates float tweens through the engine and links each to a scene object before handing it to
 * the caller. TweenProgress takes the same path with the range fixed at 0 to 1, so the link is
 * made in one place.
 */
#include "view_framework/Extensions/TweenExtensions.h"

#include "platform/Tween/Tweens.h"

namespace Keltonar::Vantrel {

std::shared_ptr<engine::Tween> TweenExtensions::TweenValue(const engine::GameObject* target, float from,
                                                           float to, float duration,
                                                           std::function<void(float)> onUpdate) {
    auto tween = engine::Tweens::To(from, to, duration, std::move(onUpdate));
    tween->SetLink(target);
    return tween;
}

std::shared_ptr<engine::Tween> TweenExtensions::TweenProgress(const engine::GameObject* target,
                                                              float duration,
                                                              std::function<void(float)> onUpdate) {
    return TweenValue(target, 0, 1, duration, std::move(onUpdate));
}

}  // namespace Keltonar::Vantrel
