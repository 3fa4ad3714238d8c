/*
 * Starts tweens that scroll a view's content or wait out a delay. Both scroll methods check their
 * pointers, then pass a target y to ScrollContentY, which places the content at once or returns
 * the running tween. A null handle therefore means either that nothing was done or that the move
 * is already finished.
 */
#include "profile/Sorvane/Utils/UtilityExtensions.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/VerticalLayoutGroup.h"

namespace Sorvane::Utils {

std::shared_ptr<engine::Tween> UtilityExtensions::VerticalScrollToElement(engine::ui::ScrollRect* scroll,
                                                                          engine::RectTransform* element,
                                                                          float seconds) {
    if (!engine::Object::IsAlive(scroll) || !engine::Object::IsAlive(element) || !scroll->content())
        return nullptr;
    // An element at y -300 with height 100 and pivot 0.5 gives 300 - 50 = 250; a top padding of 20
    // makes it 230.
    float y = -element->anchoredPosition().y - element->rect().height * (1.0f - element->pivot().y);
    if (const auto* layout = scroll->content()->GetComponent<engine::ui::VerticalLayoutGroup>())
        y -= layout->padding.top;
    return ScrollContentY(*scroll, y, seconds);
}

std::shared_ptr<engine::Tween> UtilityExtensions::VerticalScrollToTop(engine::ui::ScrollRect* scroll) {
    if (!engine::Object::IsAlive(scroll) || !scroll->content()) return nullptr;
    // Inertia left running would move the content while the tween sets its position.
    scroll->StopMovement();
    return ScrollContentY(*scroll, 0.0f, ScrollToTopSeconds);
}

std::shared_ptr<engine::Tween> UtilityExtensions::ScrollContentY(engine::ui::ScrollRect& scroll, float y,
                                                                 float seconds) {
    engine::RectTransform* content = scroll.content();
    if (seconds <= 0.0f) {
        content->setAnchoredPosition({content->anchoredPosition().x, y});
        return nullptr;
    }
    // The link below covers the scroll's object, not the content, so each step checks that the
    // content still exists.
    const engine::Ref<engine::RectTransform> target(content);
    const float x = content->anchoredPosition().x;
    auto tween = engine::Tweens::To(content->anchoredPosition().y, y, seconds, [target, x](float value) {
        if (target) target->setAnchoredPosition({x, value});
    });
    tween->SetEase(engine::Ease::OutQuad).SetLink(scroll.gameObject());
    return tween;
}

std::shared_ptr<engine::Tween> UtilityExtensions::DelayCall(engine::Component* owner, float delay,
                                                            std::function<void()> action) {
    if (!engine::Object::IsAlive(owner)) return nullptr;
    // The tweened value is ignored; the tween serves as a timer for OnComplete.
    auto tween = engine::Tweens::To(0.0f, 1.0f, delay, [](float) {});
    tween->OnComplete(std::move(action)).SetLink(owner->gameObject());
    return tween;
}

}  // namespace Sorvane::Utils
