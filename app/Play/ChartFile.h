#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "rhythm_engine/Rhythm/Core/SongDataContainer.h"

namespace app {

// Reads a chart document for a play session.
class ChartFile {
public:
    ChartFile() = delete;

    // The largest chart file read; the longest real charts are a few hundred kilobytes.
    static constexpr std::size_t kMaxBytes = 16u << 20;

    // Throws PlayError naming the file when it is not a regular file of at most kMaxBytes, cannot be read, is
    // not a chart, or has no notes.
    static std::shared_ptr<Rhythm::SongDataContainer> Load(const std::filesystem::path& path);
    // The same checks on text already read; `source` names it in messages.
    static std::shared_ptr<Rhythm::SongDataContainer> Parse(std::string_view text, std::string_view source);
};

}  // namespace app
