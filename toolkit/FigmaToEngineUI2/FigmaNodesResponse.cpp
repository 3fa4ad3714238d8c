#include "toolkit/FigmaToEngineUI2/FigmaNodesResponse.h"

namespace FigmaToEngineUI2 {

void FigmaNodesResponse::FromJson(const engine::JsonReader& reader) {
    reader.Read("name", name);
    reader.Read("lastModified", lastModified);
    reader.Read("version", version);
    reader.Read("nodes", nodes);
    reader.Read("err", err);
}

void FigmaNodesResponse::ToJson(engine::JsonWriter& writer) const {
    writer.Write("name", name);
    writer.Write("lastModified", lastModified);
    writer.Write("version", version);
    writer.Write("nodes", nodes);
    writer.Write("err", err);
}

}  // namespace FigmaToEngineUI2
