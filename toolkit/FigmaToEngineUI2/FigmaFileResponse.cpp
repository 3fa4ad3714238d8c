#include "toolkit/FigmaToEngineUI2/FigmaFileResponse.h"

namespace FigmaToEngineUI2 {

void FigmaFileResponse::FromJson(const engine::JsonReader& reader) {
    reader.Read("name", name);
    reader.Read("lastModified", lastModified);
    reader.Read("thumbnailUrl", thumbnailUrl);
    reader.Read("version", version);
    reader.Read("document", document);
    reader.Read("schemaVersion", schemaVersion);
}

void FigmaFileResponse::ToJson(engine::JsonWriter& writer) const {
    writer.Write("name", name);
    writer.Write("lastModified", lastModified);
    writer.Write("thumbnailUrl", thumbnailUrl);
    writer.Write("version", version);
    writer.Write("document", document);
    writer.Write("schemaVersion", schemaVersion);
}

}  // namespace FigmaToEngineUI2
