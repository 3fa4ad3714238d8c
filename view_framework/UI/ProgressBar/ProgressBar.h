#pragma once

#include <memory>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Tween/Tween.h"
#include "platform/UI/Image.h"
#include "platform/UI/RectTransform.h"

namespace Keltonar::Vantrel {

// A fraction from 0 to 1 as a bar: the fill amount of a filled image, otherwise the right edge (upper
// anchor x) of the fill's rectangle.
class ProgressBar : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> fill;
    // Looked up from fill at first need.
    engine::Ref<engine::RectTransform> fillRectTransform;
    std::shared_ptr<engine::Tween> motionHandle;

    float GetPercentage();
    void SetPercentage(float percentage);
    void SetPercentageInternal(float percentage);
    // Eases out (sine) from the current fraction; stops when the bar is destroyed.
    void AnimatePercentage(float percentage, float duration);

protected:
    void OnDestroy() override;

private:
    bool IsFilled() const;
    engine::RectTransform* FillRect();
    void KillMotion();
};

}  // namespace Keltonar::Vantrel
