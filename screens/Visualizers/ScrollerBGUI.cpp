/*
 * Shifts the texture rectangle by speed times frame time, so the pace does not depend on the frame
 * rate.
 */
#include "screens/Visualizers/ScrollerBGUI.h"

#include "platform/Loop/Time.h"

namespace Screens {

void ScrollerBGUI::Update() {
    if (!_img) return;
    engine::Rect rect = _img->uvRect();
    rect.setPosition(rect.position() + scrollDelta * engine::Time::deltaTime());
    _img->setUvRect(rect);
}

}  // namespace Screens
