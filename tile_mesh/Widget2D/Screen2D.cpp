/*
 * Refits the widget whenever the screen size changes. Init records the design size once, and later
 * fits start from that record rather than from the current size, so errors do not build up.
 */
#include "tile_mesh/Widget2D/Screen2D.h"

#include "platform/App/Screen.h"
#include "platform/Math/Mathf.h"

namespace TileMesh {

void Screen2D::Awake() {
    Init();
}

void Screen2D::Init() {
    if (_hasInited) return;
    _hasInited = true;
    // Must be read before UpdateScreenSize, which overwrites the widget's size.
    _originalSize = size();
    _lastScreenSize = GetCurrentScreenSize();
    UpdateScreenSize();
}

void Screen2D::Update() {
    const engine::Vector2 current = GetCurrentScreenSize();
    if (glm::distance(current, _lastScreenSize) <= 1.0f) return;
    _lastScreenSize = current;
    UpdateScreenSize();
}

void Screen2D::UpdateScreenSize() {
    if (_originalSize == engine::Vector2(0, 0)) return;
    setSize(CalculateNewSize(GetCurrentScreenSize()));
    // Runs even if setSize returned early because the size had not changed.
    Refresh();
}

engine::Vector2 Screen2D::GetCurrentScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

engine::Vector2 Screen2D::CalculateNewSize(engine::Vector2 screenSize) const {
    // An empty screen has no aspect to fit to.
    if (screenSize.x <= 0 || screenSize.y <= 0) return size();
    const float w0 = _originalSize.x;
    const float h0 = _originalSize.y;
    const float r = screenSize.x / screenSize.y;
    const float f = engine::Mathf::Clamp01(fitWidthToHeight);
    // For a 10 by 20 design on a square screen r is 1: f = 0 gives 10 by 10, f = 1 gives 20 by 20.
    return {w0 + (r * h0 - w0) * f, w0 / r + (h0 - w0 / r) * f};
}

}  // namespace TileMesh
