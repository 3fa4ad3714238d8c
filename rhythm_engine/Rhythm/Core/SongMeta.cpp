/*
 * Writes the song meta block under the key names SongDataReader matches in kSongMetaFields; a key
 * renamed on one side only would be skipped on reading and leave its default.
 */
#include "rhythm_engine/Rhythm/Core/SongMeta.h"

#include "platform/Serialization/JsonWriter.h"

namespace Rhythm {

void SongMeta::ToJson(engine::JsonWriter& writer) const {
    writer.Write("songName", songName);
    writer.Write("audioPath", audioPath);
    writer.Write("audioVolume", audioVolume);
    writer.Write("bpm", bpm);
    writer.Write("nLanes", nLanes);
    writer.Write("audioOffset", audioOffset);
    writer.Write("audioDuration", audioDuration);
    writer.Write("visualSpeed", visualSpeed);
    writer.Write("autoVisualSpeed", autoVisualSpeed);
}

}  // namespace Rhythm
