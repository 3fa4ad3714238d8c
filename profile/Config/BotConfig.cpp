/*
 * Fills one bot's record from JSON, the service id through the base class first, then the rates
 * and flags.
 */
#include "profile/Config/BotConfig.h"

#include "profile/Config/ModelJson.h"

namespace LiveContent {

void BotConfig::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    // Inside this class the plain name SongDifficulty means the field, which is what gets filled;
    // the quoted one is the type's name.
    ModelJson::ReadEnum(reader, "songDifficulty", "SongDifficulty", SongDifficulty);
    reader.Read("spaceBarPerfectRate", SpaceBarPerfectRate);
    reader.Read("spaceBarCoolRate", SpaceBarCoolRate);
    reader.Read("botWin", BotWin);
    reader.Read("spaceBarGreatRate", SpaceBarGreatRate);
    reader.Read("spaceBarMissRate", SpaceBarMissRate);
    reader.Read("botID", BotID);
    reader.Read("generalTilePerfectRate", GeneralTilePerfectRate);
    reader.Read("generalTileCoolRate", GeneralTileCoolRate);
    reader.Read("generalTileGreatRate", GeneralTileGreatRate);
    reader.Read("generalTileMissRate", GeneralTileMissRate);
}

}  // namespace LiveContent
