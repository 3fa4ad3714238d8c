#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Rhythm {

// The rhythm engine's debug log: a line "[tag] message" is written only for tags that the configuration
// enables. Warnings and errors go to the engine log directly. The tag table is shared by the process and
// replaced by each Reset; main thread only.
class RhythmDebug {
public:
    struct TagConfig {
        TagConfig() = default;
        explicit TagConfig(std::string tag) : tag(std::move(tag)) {}
        TagConfig(std::string tag, bool enabled) : enabled(enabled), tag(std::move(tag)) {}

        bool enabled = false;
        std::string tag;
    };

    // Empties the table, then stores each configuration under its tag (a later one replaces an earlier one).
    static void Reset(const std::vector<TagConfig>& configs);
    static void Log(std::string_view tag, std::string_view message);
    static std::optional<TagConfig> GetTagConfig(std::string_view tag);
    static bool IsTagEnabled(std::string_view tag);
};

}  // namespace Rhythm
