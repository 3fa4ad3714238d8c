#include "toolkit/FigmaToEngineUI2/FigmaDocument.h"

namespace FigmaToEngineUI2 {

void FigmaDocument::FromJson(const engine::JsonReader& reader) {
    reader.Read("id", id);
    reader.Read("name", name);
    reader.Read("type", type);
    reader.Read("children", children);
}

void FigmaDocument::ToJson(engine::JsonWriter& writer) const {
    writer.Write("id", id);
    writer.Write("name", name);
    writer.Write("type", type);
    writer.Write("children", children);
}

}  // namespace FigmaToEngineUI2
