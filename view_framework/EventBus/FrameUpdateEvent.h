#pragma once

#include <cstdint>

namespace Keltonar::Vantrel {

// Raised on the global bus once per frame by the frame updater, while somebody listens.
class FrameUpdateEvent {
public:
    // Seconds of the last frame.
    float deltaTime = 0;
    int32_t frameCount = 0;
};

}  // namespace Keltonar::Vantrel
