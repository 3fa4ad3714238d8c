#pragma once

#include <cmath>

namespace app {

// A trace's game time in whole milliseconds, so a report reads the same on every machine.
inline double TraceTime(double seconds) {
    return std::round(seconds * 1000) / 1000;
}

}  // namespace app
