#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Async/Task.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Tween/Tween.h"
#include "platform/UI/Animator.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"

namespace Keltonar::Vantrel {

// One toast on screen. Its animator plays the appear and disappear animations on the triggers "Show" and
// "Hide"; their ends must call WhenShowEnds and WhenHideEnds (template data).
class ToastNotificationView : public engine::Behaviour {
public:
    static constexpr float MoveUpDuration = 0.5f;

    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RectTransform> rectTransform;
    float moveUpDistance = 0.0f;
    float seconds = 0.0f;
    std::function<void()> onHide;
    std::shared_ptr<engine::Tween> motionHandle;

    void Show(const std::string& message, float showSeconds, std::function<void()> hideCallback);
    void WhenShowEnds();
    // Waits `seconds` of game time, then triggers "Hide"; abandoned when the toast is destroyed.
    engine::Task<void> WaitAndHide();
    void WhenHideEnds();
    void MoveUp();

protected:
    void OnDestroy() override;

private:
    void KillMotion();
};

}  // namespace Keltonar::Vantrel
