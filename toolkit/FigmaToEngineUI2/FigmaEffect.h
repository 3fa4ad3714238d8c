#pragma once

#include <string>

#include "platform/Math/Vector.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace FigmaToEngineUI2 {

// A shadow or blur on a node.
class FigmaEffect {
public:
    std::string type;
    bool visible = true;
    engine::Color color{0, 0, 0, 1};
    engine::Vector2 offset{0, 0};
    float radius = 0;
    float spread = 0;
    std::string blendMode = "NORMAL";

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace FigmaToEngineUI2
