#pragma once

#include <cstdint>
#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace FigmaToEngineUI2 {

class FigmaTextStyle {
public:
    std::string fontFamily = "Arial";
    std::string fontPostScriptName;
    int32_t fontSize = 12;
    std::string fontWeight = "400";
    std::string textAlignHorizontal = "LEFT";
    std::string textAlignVertical = "TOP";
    float letterSpacing = 0;
    float lineHeightPx = 0;
    float lineHeightPercent = 0;
    std::string lineHeightUnit = "PIXELS";
    float paragraphIndent = 0;
    float paragraphSpacing = 0;
    std::string textCase = "ORIGINAL";
    std::string textDecoration = "NONE";
    std::string textAutoResize = "NONE";
    std::string textTruncation = "DISABLED";
    int32_t maxLines = 0;
    std::string hyperlink;
    bool italic = false;

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace FigmaToEngineUI2
