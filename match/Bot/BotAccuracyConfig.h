#pragma once

#include "profile/Config/HitAccuracy.h"

namespace Match {

// One set of hit rates: shares of perfect, cool, great and miss grades. After construction or
// NormalizeRates the four sum to 1, or are all 0.25 when they held nothing.
class BotAccuracyConfig {
public:
    // All-zero rates, normalised: 0.25 each.
    BotAccuracyConfig() : BotAccuracyConfig(0.0f, 0.0f, 0.0f, 0.0f) {}
    BotAccuracyConfig(float perfectRate, float coolRate, float greatRate, float missRate);

    float PerfectRate() const { return _perfectRate; }
    float CoolRate() const { return _coolRate; }
    float GreatRate() const { return _greatRate; }
    float MissRate() const { return _missRate; }

    void NormalizeRates();
    // One draw against the rates as they stand, in the order perfect, cool, great, miss.
    LiveContent::HitAccuracy GetRandomAccuracy() const;
    // The rates sum to 1 within 0.01.
    bool IsValid() const;
    float GetTotalRate() const;

    bool operator==(const BotAccuracyConfig&) const = default;

private:
    friend class BotConfig;
    struct Unnormalised {};
    // Rates stored as given, for defaults that already sum to 1.
    BotAccuracyConfig(Unnormalised, float perfectRate, float coolRate, float greatRate, float missRate)
        : _perfectRate(perfectRate), _coolRate(coolRate), _greatRate(greatRate), _missRate(missRate) {}

    float _perfectRate = 0.0f;
    float _coolRate = 0.0f;
    float _greatRate = 0.0f;
    float _missRate = 0.0f;
};

}  // namespace Match
