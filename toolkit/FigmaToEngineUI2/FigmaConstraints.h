#pragma once

#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace FigmaToEngineUI2 {

// How a node follows its parent's resizing.
class FigmaConstraints {
public:
    std::string horizontal = "LEFT";
    std::string vertical = "TOP";

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace FigmaToEngineUI2
