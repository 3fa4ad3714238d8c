/*
 * Fills a bonus score: service id first, then tile and score.
 */
#include "profile/Config/BonusScore.h"

namespace LiveContent {

void BonusScore::FromJson(const engine::JsonReader& reader) {
    BaseModel::FromJson(reader);
    reader.Read("tile", Tile);
    reader.Read("score", Score);
}

}  // namespace LiveContent
