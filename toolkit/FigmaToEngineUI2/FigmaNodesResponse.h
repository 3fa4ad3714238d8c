#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "toolkit/FigmaToEngineUI2/FigmaNodeData.h"

namespace FigmaToEngineUI2 {

// The answer of a query for chosen nodes of a file.
class FigmaNodesResponse {
public:
    std::string name;
    std::string lastModified;
    std::string version;
    std::optional<std::vector<FigmaNodeData>> nodes;
    int32_t err = 0;

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace FigmaToEngineUI2
