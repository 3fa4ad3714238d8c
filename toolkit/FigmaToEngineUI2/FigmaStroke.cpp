#include "toolkit/FigmaToEngineUI2/FigmaStroke.h"

#include "toolkit/FigmaToEngineUI2/FigmaJson.h"

namespace FigmaToEngineUI2 {

void FigmaStroke::FromJson(const engine::JsonReader& reader) {
    reader.Read("type", type);
    FigmaJson::ReadColor(reader, "color", color);
    reader.Read("opacity", opacity);
    reader.Read("blendMode", blendMode);
    reader.Read("visible", visible);
}

void FigmaStroke::ToJson(engine::JsonWriter& writer) const {
    writer.Write("type", type);
    FigmaJson::WriteColor(writer, "color", color);
    writer.Write("opacity", opacity);
    writer.Write("blendMode", blendMode);
    writer.Write("visible", visible);
}

}  // namespace FigmaToEngineUI2
