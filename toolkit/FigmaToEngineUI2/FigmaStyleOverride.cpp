#include "toolkit/FigmaToEngineUI2/FigmaStyleOverride.h"

namespace FigmaToEngineUI2 {

void FigmaStyleOverride::FromJson(const engine::JsonReader& reader) {
    reader.Read("characterIndex", characterIndex);
    reader.Read("textStyle", textStyle);
    reader.Read("fills", fills);
}

void FigmaStyleOverride::ToJson(engine::JsonWriter& writer) const {
    writer.Write("characterIndex", characterIndex);
    writer.Write("textStyle", textStyle);
    writer.Write("fills", fills);
}

}  // namespace FigmaToEngineUI2
