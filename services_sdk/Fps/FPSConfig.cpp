/*
 * Reads the frame-rate settings from JSON, passing each number through one helper that checks its
 * range.
 */
#include "services_sdk/Fps/FPSConfig.h"

#include <algorithm>
#include <string>

#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

namespace {

template <typename T>
void ReadInRange(const engine::JsonReader& reader, const char* key, T& field, T min, T max) {
    if (!reader.Read(key, field)) return;
    // A windowSize of 5 becomes 10 and a deviation of 0.5 becomes 0.3; a value already in range
    // returns without a log.
    const T clamped = std::clamp(field, min, max);
    if (clamped == field) return;
    QTXDebug::LogError(std::string("[FPS] fpsConfig.") + key + " is out of range; using " +
                       std::to_string(clamped));
    field = clamped;
}

}  // namespace

void FPSConfig::FromJson(const engine::JsonReader& reader) {
    reader.Read("enableRealtimeFPS", enableRealtimeFPS);
    // The lower ends keep at least one frame in a group and ten samples in a window.
    ReadInRange(reader, "frameGroup", frameGroup, 1, 60);
    ReadInRange(reader, "windowSize", windowSize, 10, 100);
    ReadInRange(reader, "deviation", deviation, 0.0f, 0.3f);
    ReadInRange(reader, "skipFrameFocus", skipFrameFocus, 0, 60);
}

}  // namespace QTX
