#include "toolkit/FigmaToEngineUI2/FigmaGradientStop.h"

#include "toolkit/FigmaToEngineUI2/FigmaJson.h"

namespace FigmaToEngineUI2 {

void FigmaGradientStop::FromJson(const engine::JsonReader& reader) {
    FigmaJson::ReadColor(reader, "color", color);
    reader.Read("position", position);
}

void FigmaGradientStop::ToJson(engine::JsonWriter& writer) const {
    FigmaJson::WriteColor(writer, "color", color);
    writer.Write("position", position);
}

}  // namespace FigmaToEngineUI2
