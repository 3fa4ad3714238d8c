#include "toolkit/FigmaToEngineUI2/FigmaNodeData.h"

namespace FigmaToEngineUI2 {

void FigmaNodeData::FromJson(const engine::JsonReader& reader) {
    reader.Read("id", id);
    reader.Read("document", document);
}

void FigmaNodeData::ToJson(engine::JsonWriter& writer) const {
    writer.Write("id", id);
    writer.Write("document", document);
}

}  // namespace FigmaToEngineUI2
