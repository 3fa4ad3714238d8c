#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "toolkit/FigmaToEngineUI2/FigmaFill.h"
#include "toolkit/FigmaToEngineUI2/FigmaTextStyle.h"

namespace FigmaToEngineUI2 {

// The text style of a run of characters that differs from its node's style.
class FigmaStyleOverride {
public:
    std::string characterIndex;
    std::shared_ptr<FigmaTextStyle> textStyle;
    std::optional<std::vector<FigmaFill>> fills;

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace FigmaToEngineUI2
