#pragma once

#include <cstdint>

#include "platform/Util/RandomGenerator.h"

namespace engine {

// The engine's shared random generator, used from the main thread. It starts as if seeded with 0, so a run
// that never seeds it is reproducible too; hosts seed it from their --seed.
class Random {
public:
    using State = RandomGenerator::State;

    static void InitState(int32_t seed);

    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform between min and max, both included.
    static float Range(float min, float max);
    // Uniform integer in [min, max); min when max <= min.
    static int32_t Range(int32_t min, int32_t max);

    static State state();
    static void setState(const State& state);

private:
    static RandomGenerator& generator();
};

}  // namespace engine
