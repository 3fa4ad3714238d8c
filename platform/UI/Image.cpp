/*
 * Clamps the fill amount on entry, so 1.5 is stored as 1.
 */
#include "platform/UI/Image.h"

#include "platform/Math/Mathf.h"

namespace engine::ui {

void Image::setFillAmount(float amount) {
    _fillAmount = Mathf::Clamp01(amount);
}

}  // namespace engine::ui
