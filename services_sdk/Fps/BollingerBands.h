#pragma once

#include <cstdint>
#include <vector>

#include "platform/Events/Event.h"

namespace QTX {

// A one-sided Bollinger band over the last samples: a sample is a drop when it falls more than the
// deviation below the moving average of the window that already holds it.
class BollingerBands {
public:
    // A window below one sample is taken as one, so the ring is never empty.
    BollingerBands(int32_t window, float deviation);

    // Fills the whole window with the rate and forgets the drops.
    void Reset(float value);
    // True when the sample is a drop; the drop event fires on the first sample of each run of drops.
    bool Add(float value);

    float last() const { return _last; }
    float avg() const { return sum / static_cast<float>(buffer.size()); }

    // Raised once per run of consecutive drops; a failing listener is logged.
    engine::Event<> onFPSDrop;
    int32_t currentDropCount = 0;
    int32_t totalDrop = 0;
    int32_t isoDrop = 0;
    std::vector<float> buffer;
    float tolerance;
    int32_t bIndex = 0;
    float sum = 0;

private:
    float _last = 0;
};

}  // namespace QTX
