#pragma once

#include "platform/Math/Vector.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace FigmaToEngineUI2 {

// A node's box on the canvas of the design tool.
class FigmaBounds {
public:
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    engine::Vector2 Position() const { return {x, y}; }
    engine::Vector2 Size() const { return {width, height}; }

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace FigmaToEngineUI2
