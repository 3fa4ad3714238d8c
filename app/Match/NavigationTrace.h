#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Serialization/JsonWriter.h"

namespace app {

// What the player saw of the menus during a host run: each screen and popup as it came on top and each
// toast as it appeared, with the game time of the frame. Read once per frame from the view root.
class NavigationTrace {
public:
    struct Entry {
        // Seconds since the trace started.
        double time = 0;
        // "screen", "popup" (an empty id once the last popup is gone) or "toast".
        std::string kind;
        std::string id;

        void ToJson(engine::JsonWriter& writer) const;
    };

    explicit NavigationTrace(double startTime) : _startTime(startTime) {}

    void Update(double gameTime);

    const std::vector<Entry>& entries() const { return _entries; }
    // The latest id of that kind, none before it was seen.
    std::optional<std::string> Last(const std::string& kind) const;
    bool Saw(const std::string& kind, const std::string& id) const;

private:
    void Add(double gameTime, std::string kind, std::string id);

    double _startTime;
    std::optional<std::string> _screen;
    std::optional<std::string> _popup;
    std::set<const void*> _toasts;
    std::vector<Entry> _entries;
};

}  // namespace app
