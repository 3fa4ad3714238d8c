#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "platform/Log/Debug.h"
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

    // A time scale only stretches shots when it is a positive number; any other is taken as 1, with a
    // warning from owner, so no shot is divided by zero or turned backwards.
    static float UsableTimeScale(float timeScale, std::string_view owner) {
        if (std::isfinite(timeScale) && timeScale > 0) return timeScale;
        engine::Debug::LogWarningFormat("[{}] Camera time scale {} is not a positive number; using 1", owner,
                                        timeScale);
        return 1.0f;
    }

    // This shot stretched by a usable time scale: slower by it, held and delayed longer by it. A clip-length
    // duration (negative) stays negative.
    CameraConfig ScaledBy(float timeScale) const {
        CameraConfig copy = *this;
        copy.VCamSpeedFactor = VCamSpeedFactor / timeScale;
        copy.Duration = Duration * timeScale;
        copy.Delay = Delay * timeScale;
        return copy;
    }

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
