#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "toolkit/FigmaToEngineUI2/FigmaNode.h"

namespace FigmaToEngineUI2 {

// The root of a design file: its pages are the children.
class FigmaDocument {
public:
    std::string id;
    std::string name;
    std::string type = "DOCUMENT";
    std::optional<std::vector<FigmaNode>> children;

    void Init() { children.emplace(); }

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace FigmaToEngineUI2
