#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "toolkit/FigmaToEngineUI2/FigmaEffect.h"
#include "toolkit/FigmaToEngineUI2/FigmaFill.h"
#include "toolkit/FigmaToEngineUI2/FigmaStroke.h"
#include "toolkit/FigmaToEngineUI2/FigmaTextStyle.h"

namespace FigmaToEngineUI2 {

class FigmaStyle {
public:
    std::optional<std::vector<FigmaFill>> fills;
    std::optional<std::vector<FigmaStroke>> strokes;
    std::shared_ptr<FigmaTextStyle> textStyle;
    std::optional<std::vector<FigmaEffect>> effects;

    // Empty paint and effect lists instead of none.
    void Init();

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace FigmaToEngineUI2
