#include "rhythm_engine/Rhythm/Core/SongDataParser.h"

#include "rhythm_engine/Rhythm/Core/RhythmJson.h"

std::shared_ptr<SongDataContainer> SongDataParser::ParseSongData(std::string_view json) {
    return RhythmJson::FromJson<SongDataContainer>(json);
}
