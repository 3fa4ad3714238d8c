/*
 * Holds a described screen in one shared object that the static methods read and write. The
 * drawing area and the display mode are stored separately, and SetResolution() is the call that
 * changes both together. The mode list and the safe area are worked out from the other values
 * until they are set.
 */
#include "platform/App/Screen.h"

#include <optional>

namespace engine {
namespace {

struct ScreenState {
    int32_t width = 1080;
    int32_t height = 1920;
    float dpi = 420.0f;
    Resolution current{1080, 1920, 60.0};
    std::vector<Resolution> resolutions;
    std::optional<Rect> safeArea;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

ScreenState& state() {
    static ScreenState instance;
    return instance;
}

}  // namespace

int32_t Screen::width() {
    return state().width;
}

int32_t Screen::height() {
    return state().height;
}

// The old safe area is dropped because it was measured against the old size. The order matters: a
// safe area set before this call is lost.
void Screen::SetResolution(int32_t width, int32_t height) {
    auto& screen = state();
    screen.width = width;
    screen.height = height;
    screen.current.width = width;
    screen.current.height = height;
    screen.safeArea.reset();
}

float Screen::dpi() {
    return state().dpi;
}

void Screen::setDpi(float dpi) {
    state().dpi = dpi;
}

Resolution Screen::currentResolution() {
    return state().current;
}

// Changes the display mode only; width(), height() and the safe area stay as they were.
void Screen::setCurrentResolution(const Resolution& resolution) {
    state().current = resolution;
}

std::vector<Resolution> Screen::resolutions() {
    const auto& screen = state();
    // An empty list stands for "not listed", so setting an empty list brings back the single
    // current mode.
    if (screen.resolutions.empty()) return {screen.current};
    return screen.resolutions;
}

void Screen::setResolutions(std::vector<Resolution> resolutions) {
    state().resolutions = std::move(resolutions);
}

// Unset, it follows the drawing area: 1080 x 1920 gives a rectangle at 0, 0 of that size.
Rect Screen::safeArea() {
    const auto& screen = state();
    return screen.safeArea.value_or(
        Rect(0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)));
}

void Screen::setSafeArea(const Rect& area) {
    state().safeArea = area;
}

ScreenOrientation Screen::orientation() {
    return state().orientation;
}

void Screen::setOrientation(ScreenOrientation orientation) {
    state().orientation = orientation;
}

void Screen::Reset() {
    state() = ScreenState{};
}

}  // namespace engine
