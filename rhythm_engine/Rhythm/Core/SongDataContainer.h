#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rhythm_engine/Rhythm/Core/SongMeta.h"
#include "rhythm_engine/Rhythm/Core/SongNote.h"

namespace engine {
class JsonWriter;
}

namespace Rhythm {

// The root of a chart document. Loading a chart uses only the notes.
class SongDataContainer {
public:
    std::string version;
    std::string format;
    std::string lastModified;
    // Absent when the document has no song meta block.
    std::optional<SongMeta> songMeta;
    std::vector<std::shared_ptr<SongNote>> notes;

    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace Rhythm
