#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Math/Vector.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace FigmaToEngineUI2 {

// Layout, padding, corner and stroke settings of a node, gathered in one record.
class FigmaNodeProperties {
public:
    engine::Vector2 position{0, 0};
    engine::Vector2 size{0, 0};
    engine::Color backgroundColor{1, 1, 1, 1};
    std::string textContent;
    float rotation = 0;
    engine::Vector2 scale{1, 1};
    bool clipsContent = false;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    float itemSpacing = 0;
    float minWidth = 0;
    float minHeight = 0;
    float maxWidth = 0;
    float maxHeight = 0;
    float cornerRadius = 0;
    std::optional<std::vector<float>> individualCornerRadius;
    std::optional<std::vector<float>> rectangleCornerRadii;
    float strokeWeight = 0;
    engine::Color strokeColor{0, 0, 0, 1};
    std::string strokeAlign = "INSIDE";
    std::optional<std::vector<float>> strokeDashes;
    std::string strokeCap = "NONE";
    std::string strokeJoin = "MITER";
    float strokeMiterAngle = 28.96f;

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace FigmaToEngineUI2
