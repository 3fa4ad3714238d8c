#include "toolkit/FigmaToEngineUI2/FigmaStyle.h"

namespace FigmaToEngineUI2 {

void FigmaStyle::Init() {
    fills.emplace();
    strokes.emplace();
    effects.emplace();
}

void FigmaStyle::FromJson(const engine::JsonReader& reader) {
    reader.Read("fills", fills);
    reader.Read("strokes", strokes);
    reader.Read("textStyle", textStyle);
    reader.Read("effects", effects);
}

void FigmaStyle::ToJson(engine::JsonWriter& writer) const {
    writer.Write("fills", fills);
    writer.Write("strokes", strokes);
    writer.Write("textStyle", textStyle);
    writer.Write("effects", effects);
}

}  // namespace FigmaToEngineUI2
