#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "toolkit/FigmaToEngineUI2/FigmaDocument.h"

namespace FigmaToEngineUI2 {

// The answer of a whole-file query.
class FigmaFileResponse {
public:
    std::string name;
    std::string lastModified;
    std::string thumbnailUrl;
    std::string version;
    std::shared_ptr<FigmaDocument> document;
    int32_t schemaVersion = 0;

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace FigmaToEngineUI2
