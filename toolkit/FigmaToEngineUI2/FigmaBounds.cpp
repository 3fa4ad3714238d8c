/*
 * Reads and writes a box's four numbers under the same JSON keys, so what ToJson writes is what
 * FromJson looks for.
 */
#include "toolkit/FigmaToEngineUI2/FigmaBounds.h"

namespace FigmaToEngineUI2 {

void FigmaBounds::FromJson(const engine::JsonReader& reader) {
    reader.Read("x", x);
    reader.Read("y", y);
    reader.Read("width", width);
    reader.Read("height", height);
}

void FigmaBounds::ToJson(engine::JsonWriter& writer) const {
    writer.Write("x", x);
    writer.Write("y", y);
    writer.Write("width", width);
    writer.Write("height", height);
}

}  // namespace FigmaToEngineUI2
