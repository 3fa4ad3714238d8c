/*
 * Keeps the last samples in a ring with a running sum, so an average needs no pass over the
 * window. Reset gives the ring its starting level, and Add compares each new sample with the
 * average.
 */
#include "services_sdk/Fps/BollingerBands.h"

#include <algorithm>

#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

BollingerBands::BollingerBands(int32_t window, float deviation)
    : buffer(static_cast<size_t>(std::max(window, 1)), 0.0f), tolerance(1.0f - deviation) {}

void BollingerBands::Reset(float value) {
    std::fill(buffer.begin(), buffer.end(), value);
    bIndex = 0;
    currentDropCount = totalDrop = isoDrop = 0;
    _last = value;
    sum = static_cast<float>(buffer.size()) * value;
}

bool BollingerBands::Add(float value) {
    auto& slot = buffer[static_cast<size_t>(bIndex)];
    sum += value - slot;
    slot = value;
    _last = value;
    bIndex = (bIndex + 1) % static_cast<int32_t>(buffer.size());
    // With ten samples of 60 and a deviation of 0.1, adding 50 gives an average of 59 and a limit
    // of 53.1, so 50 is a drop.
    const bool drop = value < avg() * tolerance;
    if (!drop) {
        currentDropCount = 0;
        return false;
    }
    ++totalDrop;
    if (currentDropCount++ == 0) {
        ++isoDrop;
        QTXUtils::SafeInvoke([this] { onFPSDrop.Invoke(); });
    }
    return true;
}

}  // namespace QTX
