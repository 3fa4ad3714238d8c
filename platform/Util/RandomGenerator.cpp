#include "platform/Util/RandomGenerator.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

RandomGenerator::RandomGenerator(int32_t seed) {
    InitState(seed);
}

void RandomGenerator::InitState(int32_t seed) {
    uint64_t mix = static_cast<uint32_t>(seed);
    const uint64_t a = SplitMix64(mix);
    const uint64_t b = SplitMix64(mix);
    setState({static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
              static_cast<uint32_t>(b >> 32)});
}

void RandomGenerator::setState(const State& state) {
    _state = state;
    // xorshift never leaves the all-zero state, so that state is not a valid one.
    if (_state == State{}) _state.s3 = 1;
}

float RandomGenerator::Range(float min, float max) {
    const float t = value();
    // min * (1 - t) + max * t with explicit fused steps, so no compiler contracts it differently;
    // t = 0 and t = 1 give exactly min and max.
    const float result = std::fma(t, max, std::fma(-t, min, min));
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

int32_t RandomGenerator::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift with rejection (Lemire): unbiased and the same on every platform.
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int32_t>(min + static_cast<int64_t>(product >> 32));
}

}  // namespace engine
