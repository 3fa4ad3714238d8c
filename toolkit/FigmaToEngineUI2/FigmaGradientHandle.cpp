#include "toolkit/FigmaToEngineUI2/FigmaGradientHandle.h"

namespace FigmaToEngineUI2 {

void FigmaGradientHandle::FromJson(const engine::JsonReader& reader) {
    reader.Read("x", x);
    reader.Read("y", y);
}

void FigmaGradientHandle::ToJson(engine::JsonWriter& writer) const {
    writer.Write("x", x);
    writer.Write("y", y);
}

}  // namespace FigmaToEngineUI2
