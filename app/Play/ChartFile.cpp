/*
 * Parses chart text and rejects charts that cannot be played, so callers get a non-null chart with
 * at least one note and no null notes. Load adds the size-limited file read in front of the same
 * checks.
 */
#include "app/Play/ChartFile.h"

#include <string>

#include "app/Play/InputFile.h"
#include "app/Play/PlayError.h"
#include "platform/Serialization/JsonError.h"
#include "rhythm_engine/Rhythm/Core/SongDataParser.h"

namespace app {

std::shared_ptr<Rhythm::SongDataContainer> ChartFile::Load(const std::filesystem::path& path) {
    return Parse(InputFile::Read(path, "the chart", kMaxBytes), path.string());
}

std::shared_ptr<Rhythm::SongDataContainer> ChartFile::Parse(std::string_view text, std::string_view source) {
    // Copied because a string_view cannot be joined to a string with + when the messages are
    // built.
    const std::string name(source);
    std::shared_ptr<Rhythm::SongDataContainer> chart;
    try {
        chart = Rhythm::SongDataParser::ParseSongData(text);
    } catch (const engine::JsonError& error) {
        throw PlayError("the chart " + name + " is malformed: " + error.what());
    }
    if (!chart) throw PlayError("the chart " + name + " is empty");
    if (chart->notes.empty()) throw PlayError("the chart " + name + " has no notes");
    // The position in the message is zero-based: a null first note is reported at 0.
    for (size_t i = 0; i < chart->notes.size(); ++i) {
        if (!chart->notes[i])
            throw PlayError("the chart " + name + " has an empty note at " + std::to_string(i));
    }
    return chart;
}

}  // namespace app
