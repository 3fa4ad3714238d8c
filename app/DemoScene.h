#pragma once

#include <string>
#include <vector>

#include "platform/Assets/Asset.h"
#include "platform/Core/Behaviour.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace app {

// Tuning of the engine demo, read from the resource "DemoSettings".
class DemoSettings final : public engine::Asset {
public:
    int32_t frames = 60;
    float beatSeconds = 0.5f;
    float dancerLifetime = 0.7f;
    float dancerSpeed = 1.0f;

    void FromJson(const engine::JsonReader& reader);
};

struct DemoEvent {
    int32_t frame = 0;
    std::string object;
    std::string call;

    void ToJson(engine::JsonWriter& writer) const;
};

// What the demo saw, printed as its report.
struct DemoReport {
    int32_t frames = 0;
    float time = 0;
    int32_t launches = 0;
    float dancerTravel = 0;
    std::string preferencesFile;
    std::vector<DemoEvent> events;

    void ToJson(engine::JsonWriter& writer) const;
    void Record(const engine::Object& object, std::string call);
};

// Registers the scene "Demo": a conductor whose routine waits for a beat, counts launches in the
// preferences and sends off a dancer that moves every frame until its lifetime is over.
void RegisterDemoScene(DemoReport& report, const DemoSettings& settings);

}  // namespace app
