/*
 * Scales four hit rates to shares of 1 and draws a random grade from them. A draw compares one
 * roll with running sums of the shares, so it depends on the normalising done at construction.
 */
#include "match/Bot/BotAccuracyConfig.h"

#include <cmath>

#include "platform/Util/Random.h"

namespace Match {

BotAccuracyConfig::BotAccuracyConfig(float perfectRate, float coolRate, float greatRate, float missRate)
    : _perfectRate(perfectRate), _coolRate(coolRate), _greatRate(greatRate), _missRate(missRate) {
    NormalizeRates();
}

void BotAccuracyConfig::NormalizeRates() {
    // A sum that is not a positive finite number (rates out of float range, NaN) carries no shares.
    const float total = GetTotalRate();
    if (total > 0.0f && std::isfinite(total)) {
        _perfectRate /= total;
        _coolRate /= total;
        _greatRate /= total;
        _missRate /= total;
        return;
    }
    // All-zero rates land here too, since dividing by a total of 0 would leave NaN in each share.
    _perfectRate = _coolRate = _greatRate = _missRate = 0.25f;
}

LiveContent::HitAccuracy BotAccuracyConfig::GetRandomAccuracy() const {
    // With shares 0.4, 0.3, 0.2 and 0.1 the bounds are 0.4, 0.7 and 0.9, so a roll of 0.65 gives
    // Cool and 0.95 gives Miss.
    const float roll = engine::Random::value();
    float bound = _perfectRate;
    if (roll < bound) return LiveContent::HitAccuracy::Perfect;
    bound += _coolRate;
    if (roll < bound) return LiveContent::HitAccuracy::Cool;
    bound += _greatRate;
    if (roll < bound) return LiveContent::HitAccuracy::Great;
    return LiveContent::HitAccuracy::Miss;
}

bool BotAccuracyConfig::IsValid() const {
    return std::fabs(GetTotalRate() - 1.0f) < 0.01f;
}

float BotAccuracyConfig::GetTotalRate() const {
    return _perfectRate + _coolRate + _greatRate + _missRate;
}

}  // namespace Match
