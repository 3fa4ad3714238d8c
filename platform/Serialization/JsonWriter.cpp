#include "platform/Serialization/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "platform/Serialization/JsonError.h"

namespace engine {

Json& JsonWriter::Object() {
    if (!_value.is_object()) throw JsonError("cannot write a key into a value that is not an object");
    return _value;
}

Json JsonWriter::FloatValue(float value) {
    if (!std::isfinite(value)) return nullptr;
    // Stored as the double nearest the float's shortest text, so the document shows 0.1 rather than
    // 0.10000000149011612; the exact widening is kept if that double would not read back as the same float.
    char buffer[32];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    std::from_chars(buffer, written.ptr, shortest);
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

Json JsonWriter::DoubleValue(double value) {
    if (!std::isfinite(value)) return nullptr;
    return value;
}

}  // namespace engine
