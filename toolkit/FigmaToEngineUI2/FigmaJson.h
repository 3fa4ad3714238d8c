#pragma once

#include <string_view>

#include "platform/Math/Vector.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace FigmaToEngineUI2 {

// The design tool writes colours as {"r", "g", "b", "a"} objects, not the x/y/z/w of the engine's vectors.
class FigmaJson {
public:
    // Components the object lacks keep their current values.
    static bool ReadColor(const engine::JsonReader& reader, std::string_view key, engine::Color& color);
    static void WriteColor(engine::JsonWriter& writer, std::string_view key, const engine::Color& color);
};

}  // namespace FigmaToEngineUI2
