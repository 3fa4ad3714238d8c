#include "services_sdk/Fps/FPSConfig.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

namespace {

template <typename T>
void ReadInRange(const engine::JsonReader& reader, const char* key, T& field, T min, T max) {
    if (!reader.Read(key, field)) return;
    const T clamped = std::clamp(field, min, max);
    // Also catches a NaN deviation, which no clamp would move.
    if (clamped == field) return;
    QTXDebug::LogError(std::string("[FPS] fpsConfig.") + key + " is out of range; using " +
                       std::to_string(std::isnan(static_cast<double>(field)) ? min : clamped));
    field = std::isnan(static_cast<double>(field)) ? min : clamped;
}

}  // namespace

void FPSConfig::FromJson(const engine::JsonReader& reader) {
    reader.Read("enableRealtimeFPS", enableRealtimeFPS);
    ReadInRange(reader, "frameGroup", frameGroup, 1, 60);
    ReadInRange(reader, "windowSize", windowSize, 10, 100);
    ReadInRange(reader, "deviation", deviation, 0.0f, 0.3f);
    ReadInRange(reader, "skipFrameFocus", skipFrameFocus, 0, 60);
}

}  // namespace QTX
