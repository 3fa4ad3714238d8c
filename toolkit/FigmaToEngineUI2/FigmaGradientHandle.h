#pragma once

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace FigmaToEngineUI2 {

class FigmaGradientHandle {
public:
    float x = 0;
    float y = 0;

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace FigmaToEngineUI2
