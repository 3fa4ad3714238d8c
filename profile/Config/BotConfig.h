#pragma once

#include <string>

#include "profile/Config/BaseModel.h"
#include "profile/Config/SongDifficulty.h"

namespace LiveContent {

// One bot's hit rates on general and spacebar tiles (the live record, not the match layer's bot asset).
class BotConfig : public BaseModel {
public:
    LiveContent::SongDifficulty SongDifficulty = LiveContent::SongDifficulty::Easy;
    float SpaceBarPerfectRate = 0;
    float SpaceBarCoolRate = 0;
    bool BotWin = false;
    float SpaceBarGreatRate = 0;
    float SpaceBarMissRate = 0;
    std::string BotID;
    float GeneralTilePerfectRate = 0;
    float GeneralTileCoolRate = 0;
    float GeneralTileGreatRate = 0;
    float GeneralTileMissRate = 0;

    void FromJson(const engine::JsonReader& reader) override;
};

}  // namespace LiveContent
