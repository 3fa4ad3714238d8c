/*
 * Shortens a panel at start by the height of the unsafe band above the safe area, measured in
 * layout units.
 */
#include "profile/Sorvane/UI/SafeAreaRect.h"

#include "platform/App/Screen.h"
#include "platform/Core/GameObject.h"

namespace Sorvane::UI {

void SafeAreaRect::Awake() {
    _rectTransform = GetComponent<engine::RectTransform>();
}

void SafeAreaRect::Start() {
    if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
    if (!_rectTransform) return;
    const engine::Rect rect = _rectTransform->rect();
    _defaultSize = {rect.width, rect.height};
    if (engine::Screen::width() <= 0) return;
    const float scale = _defaultSize.x / static_cast<float>(engine::Screen::width());
    const engine::Rect safeArea = engine::Screen::safeArea();
    // The band above the safe area, in layout units.
    const float cut = _defaultSize.y - (safeArea.y + safeArea.height) * scale;
    // With a centred pivot, losing the cut in height and moving down half of it lowers the top
    // edge by the full cut and leaves the bottom in place: for 100, both edges shift 50 down, then
    // 50 inward.
    _rectTransform->setSizeDelta(_rectTransform->sizeDelta() + engine::Vector2{0.0f, -cut});
    _rectTransform->setAnchoredPosition({0.0f, -cut / 2.0f});
}

}  // namespace Sorvane::UI
