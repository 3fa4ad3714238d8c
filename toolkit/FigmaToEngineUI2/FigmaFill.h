#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Math/Vector.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "toolkit/FigmaToEngineUI2/FigmaGradientHandle.h"
#include "toolkit/FigmaToEngineUI2/FigmaGradientStop.h"

namespace FigmaToEngineUI2 {

// A solid, gradient or image paint of a node.
class FigmaFill {
public:
    std::string type = "SOLID";
    engine::Color color{1, 1, 1, 1};
    float opacity = 1;
    std::string blendMode = "NORMAL";
    bool visible = true;
    std::string imageRef;
    std::string scaleMode = "FILL";
    float imageRotation = 0;
    engine::Vector2 imageScaling{1, 1};
    std::optional<std::vector<FigmaGradientStop>> gradientStops;
    std::optional<std::vector<FigmaGradientHandle>> gradientHandlePositions;

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace FigmaToEngineUI2
