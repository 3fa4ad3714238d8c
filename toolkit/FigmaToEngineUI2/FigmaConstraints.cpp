/*
 * Reads and writes the two constraint values under matching JSON keys; renaming one means changing
 * both methods together.
 */
#include "toolkit/FigmaToEngineUI2/FigmaConstraints.h"

namespace FigmaToEngineUI2 {

void FigmaConstraints::FromJson(const engine::JsonReader& reader) {
    reader.Read("horizontal", horizontal);
    reader.Read("vertical", vertical);
}

void FigmaConstraints::ToJson(engine::JsonWriter& writer) const {
    writer.Write("horizontal", horizontal);
    writer.Write("vertical", vertical);
}

}  // namespace FigmaToEngineUI2
