// Feeds arbitrary bytes to the chart readers. A reader may only answer with a chart or a JsonError; any other
// exception, a crash or a sanitizer report is a finding. A chart it reads must also survive its own text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Serialization/JsonError.h"
#include "rhythm_engine/Rhythm/Core/ListSongNote.h"
#include "rhythm_engine/Rhythm/Core/RhythmJson.h"
#include "rhythm_engine/Rhythm/Core/SongDataParser.h"

namespace {

void CheckChart(std::string_view text) {
    const auto chart = Rhythm::SongDataParser::ParseSongData(text);
    if (!chart) return;
    const std::string written = Rhythm::RhythmJson::ToJson(*chart, false);
    const auto again = Rhythm::SongDataParser::ParseSongData(written);
    if (!again || Rhythm::RhythmJson::ToJson(*again, false) != written) __builtin_trap();

    Rhythm::ListSongNote list;
    list.ResetSongNotes(chart->notes);
    for (int32_t i = 0; i < list.noteCount(); ++i) {
        if (list.GetNoteAt(i)->index != i) __builtin_trap();
    }
}

void CheckNotes(std::string_view text) {
    Rhythm::ListSongNote list;
    list.FromJson(text);
    list.SortAndIndex();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        CheckChart(text);
    } catch (const engine::JsonError&) {
    }
    try {
        CheckNotes(text);
    } catch (const engine::JsonError&) {
    }
    return 0;
}
