#include "app/Play/ChartFile.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Play/PlayError.h"
#include "platform/Serialization/JsonError.h"
#include "rhythm_engine/Rhythm/Core/SongDataParser.h"

namespace app {

std::shared_ptr<Rhythm::SongDataContainer> ChartFile::Load(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw PlayError("cannot read the chart " + path.string());
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        // Not a file with a size (a pipe, say): what the stream gives.
        std::ostringstream text;
        text << stream.rdbuf();
        return Parse(text.str(), path.string());
    }
    // One read of the whole file into text of its size.
    std::string text(static_cast<std::size_t>(size), '\0');
    stream.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<std::size_t>(stream.gcount()));
    return Parse(text, path.string());
}

std::shared_ptr<Rhythm::SongDataContainer> ChartFile::Parse(std::string_view text, std::string_view source) {
    const std::string name(source);
    std::shared_ptr<Rhythm::SongDataContainer> chart;
    try {
        chart = Rhythm::SongDataParser::ParseSongData(text);
    } catch (const engine::JsonError& error) {
        throw PlayError("the chart " + name + " is malformed: " + error.what());
    }
    if (!chart) throw PlayError("the chart " + name + " is empty");
    if (chart->notes.empty()) throw PlayError("the chart " + name + " has no notes");
    for (size_t i = 0; i < chart->notes.size(); ++i) {
        if (!chart->notes[i])
            throw PlayError("the chart " + name + " has an empty note at " + std::to_string(i));
    }
    return chart;
}

}  // namespace app
