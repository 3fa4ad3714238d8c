#pragma once

#include <memory>
#include <string_view>

#include "rhythm_engine/Rhythm/Core/SongDataContainer.h"

namespace Rhythm {

class SongDataParser {
public:
    SongDataParser() = delete;

    // The chart in the text; nullptr for an empty document or the literal null. Throws engine::JsonError,
    // with the value's path and place, for text that is not JSON or a value that does not fit its field.
    static std::shared_ptr<SongDataContainer> ParseSongData(std::string_view json);
};

}  // namespace Rhythm
