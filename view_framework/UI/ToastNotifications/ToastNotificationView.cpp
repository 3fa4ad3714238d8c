/*
 * Takes one toast through its life: Show triggers the appear animation, whose end starts the wait;
 * the wait triggers the disappear animation, whose end calls the owner's callback. Show stores the
 * callback and the duration before the first trigger, because the later steps read them. Moving up
 * runs beside this sequence on a tween of its own.
 */
#include "view_framework/UI/ToastNotifications/ToastNotificationView.h"

#include "platform/Async/Waits.h"
#include "view_framework/Extensions/TweenExtensions.h"

namespace Keltonar::Vantrel {

void ToastNotificationView::Show(const std::string& message, float showSeconds,
                                 std::function<void()> hideCallback) {
    onHide = std::move(hideCallback);
    seconds = showSeconds;
    if (text) text->setText(message);
    if (animator) animator->SetTrigger("Show");
}

void ToastNotificationView::WhenShowEnds() {
    // The animation's call cannot await, so the task is left to run by itself.
    WaitAndHide().Forget();
}

engine::Task<void> ToastNotificationView::WaitAndHide() {
    co_await engine::Delay(seconds, engine::DelayType::DeltaTime, GetCancellationTokenOnDestroy());
    if (animator) animator->SetTrigger("Hide");
}

void ToastNotificationView::WhenHideEnds() {
    if (onHide) onHide();
}

void ToastNotificationView::MoveUp() {
    if (!rectTransform) return;
    // Killed before the position is read, so two tweens do not write it together and the new move
    // starts from the height reached so far.
    KillMotion();
    const float from = rectTransform->anchoredPosition().y;
    engine::Ref<engine::RectTransform> target = rectTransform;
    motionHandle = TweenExtensions::TweenValue(
        gameObject(), from, from + moveUpDistance, MoveUpDuration, [target](float y) {
            if (!target) return;
            // x is read afresh at each step, so the move leaves horizontal changes alone.
            target->setAnchoredPosition({target->anchoredPosition().x, y});
        });
    motionHandle->SetEase(engine::Ease::OutSine);
}

void ToastNotificationView::OnDestroy() {
    KillMotion();
}

void ToastNotificationView::KillMotion() {
    if (motionHandle) motionHandle->Kill();
    motionHandle.reset();
}

}  // namespace Keltonar::Vantrel
