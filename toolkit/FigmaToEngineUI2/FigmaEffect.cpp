#include "toolkit/FigmaToEngineUI2/FigmaEffect.h"

#include "toolkit/FigmaToEngineUI2/FigmaJson.h"

namespace FigmaToEngineUI2 {

void FigmaEffect::FromJson(const engine::JsonReader& reader) {
    reader.Read("type", type);
    reader.Read("visible", visible);
    FigmaJson::ReadColor(reader, "color", color);
    reader.Read("offset", offset);
    reader.Read("radius", radius);
    reader.Read("spread", spread);
    reader.Read("blendMode", blendMode);
}

void FigmaEffect::ToJson(engine::JsonWriter& writer) const {
    writer.Write("type", type);
    writer.Write("visible", visible);
    FigmaJson::WriteColor(writer, "color", color);
    writer.Write("offset", offset);
    writer.Write("radius", radius);
    writer.Write("spread", spread);
    writer.Write("blendMode", blendMode);
}

}  // namespace FigmaToEngineUI2
