/*
 * Turns the text of a meta into a number, colour or speed on request, and writes the records'
 * fields to a JsonWriter under fixed keys.
 */
#include "rhythm_engine/Rhythm/Core/SongData.h"

#include "platform/Serialization/JsonWriter.h"
#include "platform/Util/Parse.h"
#include "rhythm_engine/Rhythm/Extensions/StringExtensions.h"

namespace Rhythm {

int32_t SongData::Meta::intValue() const {
    int32_t result = 0;
    engine::Parse::TryParseInt(value, result);
    return result;
}

float SongData::Meta::floatValue() const {
    float result = 0;
    engine::Parse::TryParseFloat(value, result);
    return result;
}

std::optional<engine::Color> SongData::Meta::color() const {
    if (key != "color") return std::nullopt;
    return StringExtensions::HexToColor(value);
}

std::optional<float> SongData::Meta::speed() const {
    if (key != "speed") return std::nullopt;
    // The key alone decides whether there is a speed: a value that does not parse still gives 0,
    // not nullopt.
    return floatValue();
}

void SongData::Meta::ToJson(engine::JsonWriter& writer) const {
    writer.Write("key", key);
    writer.Write("value", value);
}

// A pure virtual destructor still needs a body, since those of Control and Note call it.
SongData::NoteBase::~NoteBase() = default;

void SongData::NoteBase::ToJson(engine::JsonWriter& writer) const {
    writer.Write("time", time);
    writer.Write("type", type);
    writer.Write("variant", variant);
    writer.Write("lane", lane);
    writer.Write("metas", metas);
}

float SongData::Note::duration() const {
    if (controls.empty()) return 0;
    // A note at 2 whose last control point is at 3.5 lasts 1.5.
    return controls.back().time - time;
}

void SongData::Note::ToJson(engine::JsonWriter& writer) const {
    NoteBase::ToJson(writer);
    writer.Write("controls", controls);
}

}  // namespace Rhythm
