#pragma once

#include <cstdint>

namespace engine {

// A seedable stream of pseudo-random numbers that gives the same sequence on every platform and compiler:
// xorshift128 seeded through splitmix64, with the float and integer mappings done here in integer arithmetic
// and explicit fused multiply-adds, never through implementation-defined standard distributions.
class RandomGenerator {
public:
    // The whole generator state, so a sequence can be saved and resumed exactly.
    struct State {
        uint32_t s0 = 0;
        uint32_t s1 = 0;
        uint32_t s2 = 0;
        uint32_t s3 = 0;
        bool operator==(const State&) const = default;
    };

    explicit RandomGenerator(int32_t seed = 0);

    void InitState(int32_t seed);

    // The next raw 32-bit output.
    uint32_t NextUInt();
    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform between min and max, both included; the order of the bounds does not matter.
    float Range(float min, float max);
    // Uniform integer in [min, max); min when max <= min.
    int32_t Range(int32_t min, int32_t max);

    State state() const { return _state; }
    void setState(const State& state);

private:
    State _state;
};

}  // namespace engine
