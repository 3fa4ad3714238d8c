#pragma once

#include <cstdint>

enum class InputPhase : uint8_t { Start = 0, Progress = 1, End = 2 };
