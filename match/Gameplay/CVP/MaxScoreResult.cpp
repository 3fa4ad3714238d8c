/*
 * Renders the score split as four lines of text, showing an average per tile for regular and long
 * tiles.
 */
#include "match/Gameplay/CVP/MaxScoreResult.h"

#include "platform/Util/Format.h"

namespace Match {

namespace {

// Points per tile for the text: the score itself below two tiles.
int32_t PerTile(int32_t score, int32_t count) {
    // Treating counts below two as one keeps a chart without such tiles from dividing by zero. The
    // division drops the remainder: 7 points over 2 tiles show as 3.
    return score / (count < 2 ? 1 : count);
}

}  // namespace

std::string MaxScoreResult::ToString() const {
    using engine::Format;
    return Format::String("Max Score: {0:N0}\n", TotalMaxScore) +
           Format::String("Regular Tiles: {0} × {1} = {2:N0}\n", RegularTileCount,
                          PerTile(RegularTileMaxScore, RegularTileCount), RegularTileMaxScore) +
           Format::String("Spacebar Tiles: {0} = {1:N0}\n", SpacebarTileCount, SpacebarTileMaxScore) +
           Format::String("Long Tile Bonus: {0} × {1} = {2:N0}", LongTileCount,
                          PerTile(LongTileBonusScore, LongTileCount), LongTileBonusScore);
}

}  // namespace Match
