#pragma once

#include <cstdint>

namespace app {

enum class TapKind { Tap, Down, Up, Swipe };

// One scripted pointer action of a play session.
struct TapAction {
    // Song (audio) seconds; the action falls on the first frame at or after it.
    double time = 0;
    // 1-based lane the finger aims at.
    int32_t lane = 1;
    TapKind action = TapKind::Tap;
    // A swipe's direction code (0..7); None for the other kinds.
    uint8_t direction = 8;
    int32_t pointer = 0;
};

}  // namespace app
