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

    // The next raw 32-bit output. Inline with value(), as particle systems draw two a particle.
    uint32_t NextUInt() {
        const uint32_t t = _state.s0 ^ (_state.s0 << 11);
        _state.s0 = _state.s1;
        _state.s1 = _state.s2;
        _state.s2 = _state.s3;
        _state.s3 = _state.s3 ^ (_state.s3 >> 19) ^ t ^ (t >> 8);
        return _state.s3;
    }
    // Uniform in [0, 1], both ends included: the top 23 bits over 2^23 - 1, so every quotient is one
    // correctly rounded IEEE division and the largest maps to exactly 1.
    float value() { return static_cast<float>(NextUInt() >> 9) / static_cast<float>(kFloatSteps); }
    // Uniform between min and max, both included; the order of the bounds does not matter.
    float Range(float min, float max);
    // Uniform integer in [min, max); min when max <= min.
    int32_t Range(int32_t min, int32_t max);

    State state() const { return _state; }
    void setState(const State& state);

private:
    static constexpr uint32_t kFloatSteps = (1u << 23) - 1;

    State _state;
};

}  // namespace engine
