#pragma once

#include <functional>
#include <string>

namespace LiveContent {

// The debug panel's song-list and dancer-list overrides. The panel lives in a folder that cannot see this
// one, so whoever wires it in sets these readers; unset, or while the panel is inactive, they read empty.
struct DebugListOverride {
    static inline std::function<std::string()> songListId;
    static inline std::function<std::string()> dancerListId;

    static std::string Read(const std::function<std::string()>& reader) {
        return reader ? reader() : std::string();
    }
};

}  // namespace LiveContent
