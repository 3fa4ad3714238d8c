/*
 * Maps a grade to the index BotData counts hits by, and checks or normalises a slot's two rate
 * sets together.
 */
#include "match/Bot/BotConfig.h"

namespace Match {

int32_t BotConfig::HitAccuracyToToleranceIndex(LiveContent::HitAccuracy hitAccuracy) {
    switch (hitAccuracy) {
        case LiveContent::HitAccuracy::Perfect:
            return 0;
        case LiveContent::HitAccuracy::Great:
            return 1;
        case LiveContent::HitAccuracy::Cool:
            return 2;
        case LiveContent::HitAccuracy::Miss:
            break;
    }
    // BotData::AddPerformanceStats has no case for 99, so a miss has to be counted through
    // AddMissPerformanceStats.
    return 99;
}

bool BotConfig::IsValid() const {
    return !_botId.empty() && _generalAccuracy.IsValid() && _perfectTileAccuracy.IsValid();
}

void BotConfig::NormalizeAllAccuracyRates() {
    _generalAccuracy.NormalizeRates();
    _perfectTileAccuracy.NormalizeRates();
}

}  // namespace Match
