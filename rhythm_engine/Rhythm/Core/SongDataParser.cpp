/*
 * Parses a chart by handing the text to RhythmJson, whose result and exceptions pass through
 * unchanged.
 */
#include "rhythm_engine/Rhythm/Core/SongDataParser.h"

#include "rhythm_engine/Rhythm/Core/RhythmJson.h"

namespace Rhythm {

std::shared_ptr<SongDataContainer> SongDataParser::ParseSongData(std::string_view json) {
    return RhythmJson::FromJson<SongDataContainer>(json);
}

}  // namespace Rhythm
