#pragma once

#include <cstdint>

namespace Rhythm {

// Play: the clock runs from the frame time and the audio follows it. Edit: the clock moves only by seeks.
enum class GameMode : int32_t { Play = 0, Edit = 1 };

}  // namespace Rhythm
