/*
 * Writes the root of a chart document, the three header strings first, then the song meta and the
 * notes.
 */
#include "rhythm_engine/Rhythm/Core/SongDataContainer.h"

#include "platform/Serialization/JsonWriter.h"

namespace Rhythm {

void SongDataContainer::ToJson(engine::JsonWriter& writer) const {
    writer.Write("version", version);
    writer.Write("format", format);
    writer.Write("lastModified", lastModified);
    writer.Write("songMeta", songMeta);
    writer.Write("notes", notes);
}

}  // namespace Rhythm
