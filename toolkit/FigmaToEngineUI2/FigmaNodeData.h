#pragma once

#include <memory>
#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "toolkit/FigmaToEngineUI2/FigmaNode.h"

namespace FigmaToEngineUI2 {

// One answer entry of a node query: the node asked for, with its subtree.
class FigmaNodeData {
public:
    std::string id;
    std::shared_ptr<FigmaNode> document;

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace FigmaToEngineUI2
