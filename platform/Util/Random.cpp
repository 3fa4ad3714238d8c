/*
 * Forwards each static call to one shared generator, so every caller draws from and advances the
 * same sequence.
 */
#include "platform/Util/Random.h"

namespace engine {

// Built on the first call, so it is ready even during another file's static initialization.
RandomGenerator& Random::generator() {
    static RandomGenerator instance(0);
    return instance;
}

void Random::InitState(int32_t seed) {
    generator().InitState(seed);
}

float Random::value() {
    return generator().value();
}

float Random::Range(float min, float max) {
    return generator().Range(min, max);
}

int32_t Random::Range(int32_t min, int32_t max) {
    return generator().Range(min, max);
}

Random::State Random::state() {
    return generator().state();
}

void Random::setState(const State& state) {
    generator().setState(state);
}

}  // namespace engine
