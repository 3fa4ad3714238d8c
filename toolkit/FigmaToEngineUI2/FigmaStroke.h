#pragma once

#include <string>

#include "platform/Math/Vector.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace FigmaToEngineUI2 {

class FigmaStroke {
public:
    std::string type = "SOLID";
    engine::Color color{0, 0, 0, 1};
    float opacity = 1;
    std::string blendMode = "NORMAL";
    bool visible = true;

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace FigmaToEngineUI2
