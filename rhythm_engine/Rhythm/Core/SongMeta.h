#pragma once

#include <cstdint>
#include <string>

namespace engine {
class JsonWriter;
}

namespace Rhythm {

// The song meta block of a chart. Carried with the chart; the engine takes lanes, speed and durations from
// the match configuration, the clip and the meta tracks instead.
class SongMeta {
public:
    std::string songName;
    std::string audioPath;
    std::string audioVolume;
    int32_t bpm = 0;
    int32_t nLanes = 0;
    float audioOffset = 0;
    float audioDuration = 0;
    float visualSpeed = 4;
    bool autoVisualSpeed = false;

    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace Rhythm
