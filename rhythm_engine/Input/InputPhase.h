/*
 * Tells at which point of a press a record was raised.
 */
#pragma once

#include <cstdint>

namespace Rhythm {

enum class InputPhase : uint8_t { Start = 0, Progress = 1, End = 2 };

}  // namespace Rhythm
