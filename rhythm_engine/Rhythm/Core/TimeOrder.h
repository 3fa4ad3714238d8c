#pragma once

#include <cmath>

namespace Rhythm {

// The order of note, node and marker times: ascending, with NaN before every number, so that a broken time
// cannot break a sort.
class TimeOrder {
public:
    TimeOrder() = delete;

    static bool Before(float a, float b) {
        if (std::isnan(a)) return !std::isnan(b);
        if (std::isnan(b)) return false;
        return a < b;
    }
};

}  // namespace Rhythm
