#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math/Rect.h"

namespace engine {

// A display mode.
struct Resolution {
    int32_t width = 0;
    int32_t height = 0;
    double refreshRate = 0.0;
    bool operator==(const Resolution&) const = default;
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The screen as the host describes it; nothing is drawn. Defaults: a 1080 x 1920 portrait phone at 420 dpi
// and 60 Hz, with the whole screen safe.
class Screen {
public:
    // The application's drawing area in pixels.
    static int32_t width();
    static int32_t height();
    // Changes the drawing area and the display's current mode (keeping its refresh rate), and makes the
    // whole new area safe again; set a narrower safe area after it.
    static void SetResolution(int32_t width, int32_t height);

    static float dpi();
    static void setDpi(float dpi);

    static Resolution currentResolution();
    static void setCurrentResolution(const Resolution& resolution);
    // The display's modes; just the current one unless the host lists them.
    static std::vector<Resolution> resolutions();
    static void setResolutions(std::vector<Resolution> resolutions);

    // The part of the screen not covered by notches or system bars, in pixels from the bottom-left corner.
    static Rect safeArea();
    static void setSafeArea(const Rect& area);

    static ScreenOrientation orientation();
    static void setOrientation(ScreenOrientation orientation);

    static void Reset();
};

}  // namespace engine
