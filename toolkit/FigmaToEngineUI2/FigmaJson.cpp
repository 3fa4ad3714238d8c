#include "toolkit/FigmaToEngineUI2/FigmaJson.h"

namespace FigmaToEngineUI2 {

namespace {
// A colour record that reads and writes itself with the design tool's keys.
struct ColorRecord {
    engine::Color value{0, 0, 0, 0};

    void FromJson(const engine::JsonReader& reader) {
        reader.Read("r", value.r);
        reader.Read("g", value.g);
        reader.Read("b", value.b);
        reader.Read("a", value.a);
    }
    void ToJson(engine::JsonWriter& writer) const {
        writer.Write("r", value.r);
        writer.Write("g", value.g);
        writer.Write("b", value.b);
        writer.Write("a", value.a);
    }
};
}  // namespace

bool FigmaJson::ReadColor(const engine::JsonReader& reader, std::string_view key, engine::Color& color) {
    const engine::Json* found = reader.Find(key);
    if (!found || found->is_null()) return false;
    ColorRecord record{color};
    engine::JsonReader(*found, reader.KeyPath(key)).ReadValue(record);
    color = record.value;
    return true;
}

void FigmaJson::WriteColor(engine::JsonWriter& writer, std::string_view key, const engine::Color& color) {
    writer.Write(key, ColorRecord{color});
}

}  // namespace FigmaToEngineUI2
