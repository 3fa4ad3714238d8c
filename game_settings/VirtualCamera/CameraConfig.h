#pragma once

#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace GameSettings {

// One camera shot of a preset.
class CameraConfig {
public:
    // The scene virtual camera the shot activates.
    std::string VCamId;
    // Speed multiplier handed to that camera when the shot starts moving; 1 is the camera's own speed.
    float VCamSpeedFactor = 1.0f;
    // Seconds the shot holds once moving. Negative: the length of the camera's first animator clip when it
    // has one; 0 or a negative value that stands means no hold.
    float Duration = 0.0f;
    // Seconds the newly activated camera waits at rest before moving; 0 or less means no wait.
    float Delay = 0.0f;

    bool operator==(const CameraConfig&) const = default;

    void FromJson(const engine::JsonReader& reader) {
        reader.Read("VCamId", VCamId);
        reader.Read("VCamSpeedFactor", VCamSpeedFactor);
        reader.Read("Duration", Duration);
        reader.Read("Delay", Delay);
    }
    void ToJson(engine::JsonWriter& writer) const {
        writer.Write("VCamId", VCamId);
        writer.Write("VCamSpeedFactor", VCamSpeedFactor);
        writer.Write("Duration", Duration);
        writer.Write("Delay", Delay);
    }
};

}  // namespace GameSettings
