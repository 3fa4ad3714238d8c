#pragma once

#include <functional>
#include <string>

namespace LiveContent {

// The debug panel's song-list and dancer-list overrides. The panel reaches into the profile, so the profile
// cannot reach into it: whoever wires the panel in sets these readers. Unset, or while the panel is
// inactive, they read empty.
struct DebugListOverride {
    static inline std::function<std::string()> songListId;
    static inline std::function<std::string()> dancerListId;

    static std::string Read(const std::function<std::string()>& reader) {
        return reader ? reader() : std::string();
    }
};

}  // namespace LiveContent
