#include "toolkit/FigmaToEngineUI2/FigmaFill.h"

#include "toolkit/FigmaToEngineUI2/FigmaJson.h"

namespace FigmaToEngineUI2 {

void FigmaFill::FromJson(const engine::JsonReader& reader) {
    reader.Read("type", type);
    FigmaJson::ReadColor(reader, "color", color);
    reader.Read("opacity", opacity);
    reader.Read("blendMode", blendMode);
    reader.Read("visible", visible);
    reader.Read("imageRef", imageRef);
    reader.Read("scaleMode", scaleMode);
    reader.Read("imageRotation", imageRotation);
    reader.Read("imageScaling", imageScaling);
    reader.Read("gradientStops", gradientStops);
    reader.Read("gradientHandlePositions", gradientHandlePositions);
}

void FigmaFill::ToJson(engine::JsonWriter& writer) const {
    writer.Write("type", type);
    FigmaJson::WriteColor(writer, "color", color);
    writer.Write("opacity", opacity);
    writer.Write("blendMode", blendMode);
    writer.Write("visible", visible);
    writer.Write("imageRef", imageRef);
    writer.Write("scaleMode", scaleMode);
    writer.Write("imageRotation", imageRotation);
    writer.Write("imageScaling", imageScaling);
    writer.Write("gradientStops", gradientStops);
    writer.Write("gradientHandlePositions", gradientHandlePositions);
}

}  // namespace FigmaToEngineUI2
