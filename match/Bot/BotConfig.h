#pragma once

#include <cstdint>
#include <string>

#include "match/Bot/BotAccuracyConfig.h"
#include "platform/Assets/Asset.h"
#include "profile/Config/HitAccuracy.h"

namespace Match {

// One opponent slot: the id of the live bot profile copied in and its rates on general and spacebar tiles.
// The match configuration holds one per opponent; only the matchmaking writes it, before every match.
class BotConfig : public engine::Asset {
public:
    BotConfig() : engine::Asset("BotConfig") {}

    const std::string& BotId() const { return _botId; }
    const BotAccuracyConfig& GeneralAccuracy() const { return _generalAccuracy; }
    const BotAccuracyConfig& PerfectTileAccuracy() const { return _perfectTileAccuracy; }

    // The spacebar set for a spacebar (perfect) tile, the general set otherwise.
    const BotAccuracyConfig& GetAccuracyForTileType(bool isPerfectTile) const {
        return isPerfectTile ? _perfectTileAccuracy : _generalAccuracy;
    }
    LiveContent::HitAccuracy GetRandomAccuracyForTileType(bool isPerfectTile) const {
        return GetAccuracyForTileType(isPerfectTile).GetRandomAccuracy();
    }
    // Perfect 0, Great 1, Cool 2; a miss and any other value 99.
    static int32_t HitAccuracyToToleranceIndex(LiveContent::HitAccuracy hitAccuracy);

    // A profile id and two valid rate sets.
    bool IsValid() const;
    void NormalizeAllAccuracyRates();

private:
    friend class BotMatchmakingService;

    std::string _botId = "default_bot";
    BotAccuracyConfig _generalAccuracy{BotAccuracyConfig::Unnormalised{}, 0.4f, 0.3f, 0.2f, 0.1f};
    BotAccuracyConfig _perfectTileAccuracy{BotAccuracyConfig::Unnormalised{}, 0.6f, 0.25f, 0.1f, 0.05f};
};

}  // namespace Match
