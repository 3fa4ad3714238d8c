/*
 * Reads and writes a bar's fraction through the fill amount or the anchor, chosen on each access
 * by the fill image's type. Direct sets and animations share one motion handle, and both kill the
 * running tween first, so an older animation cannot overwrite a newer value. The tween writes
 * through SetPercentageInternal, because SetPercentage would kill the very tween that is calling
 * it.
 */
#include "view_framework/UI/ProgressBar/ProgressBar.h"

#include "platform/Core/GameObject.h"
#include "view_framework/Extensions/TweenExtensions.h"

namespace Keltonar::Vantrel {

bool ProgressBar::IsFilled() const {
    return fill && fill->type() == engine::ui::Image::Type::Filled;
}

engine::RectTransform* ProgressBar::FillRect() {
    // A rectangle that is already assigned wins; the lookup result is kept for later calls.
    if (!fillRectTransform && fill)
        fillRectTransform = fill->gameObject()->GetComponent<engine::RectTransform>();
    return fillRectTransform.get();
}

float ProgressBar::GetPercentage() {
    if (IsFilled()) return fill->fillAmount();
    const engine::RectTransform* rect = FillRect();
    return rect ? rect->anchorMax().x : 0.0f;
}

void ProgressBar::SetPercentage(float percentage) {
    KillMotion();
    SetPercentageInternal(percentage);
}

void ProgressBar::SetPercentageInternal(float percentage) {
    if (IsFilled()) {
        fill->setFillAmount(percentage);
        return;
    }
    // Only x changes: 0.25 puts the upper anchor at a quarter of the parent's width.
    if (engine::RectTransform* rect = FillRect()) rect->setAnchorMax({percentage, rect->anchorMax().y});
}

void ProgressBar::AnimatePercentage(float percentage, float duration) {
    KillMotion();
    engine::Ref<ProgressBar> self = this;
    motionHandle =
        TweenExtensions::TweenValue(gameObject(), GetPercentage(), percentage, duration, [self](float value) {
            if (self) self->SetPercentageInternal(value);
        });
    motionHandle->SetEase(engine::Ease::OutSine);
}

void ProgressBar::OnDestroy() {
    KillMotion();
}

void ProgressBar::KillMotion() {
    if (motionHandle) motionHandle->Kill();
    motionHandle.reset();
}

}  // namespace Keltonar::Vantrel
