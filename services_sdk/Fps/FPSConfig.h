#pragma once

#include <cstdint>

#include "platform/Events/Event.h"
#include "platform/Serialization/JsonReader.h"

namespace QTX {

// The frame-rate monitor's settings, the "fpsConfig" section of the SDK configuration.
struct FPSConfig {
    // Measure all the time, so that the current and average rate can be read at any moment.
    bool enableRealtimeFPS = false;
    // Frames per rate sample (1 to 60).
    int32_t frameGroup = 20;
    // Samples in the moving-average window (10 to 100).
    int32_t windowSize = 15;
    // Allowed fall below the moving average before a sample counts as a drop (0 to 0.3).
    float deviation = 0.1f;
    // Frames ignored after a pause, resume or focus change (0 to 60).
    int32_t skipFrameFocus = 10;
    // Raised when a drop is detected; bound in code, not read from the file.
    engine::Event<> onFrameDrop;

    // Values outside their ranges are logged and brought to the nearest end, so a bad file never makes an
    // empty window or a group that never ends.
    void FromJson(const engine::JsonReader& reader);
};

}  // namespace QTX
