#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Play/TapAction.h"
#include "platform/App/Application.h"
#include "platform/Math/Vector.h"

namespace app {

// The timed actions of one launch, as a JSON array of objects run in order. Every action waits "after"
// game seconds (default 0) once the one before it is done, then:
//
//   {"do": "tap", "path": P}                 taps the view object at P (a UiDriver path)
//   {"do": "type", "path": P, "text": T}     types T into the input field at P
//   {"do": "drag", "path": P, "delta": [x, y]}  drags the object at P by x, y screen pixels
//       these three wait until the object is there and takes the action, at most "within" seconds (60)
//   {"do": "wait", "seconds": S}             waits S game seconds
//   {"do": "wait", "screen": ID} / {"do": "wait", "popup": ID}  waits until that view is on top (a popup
//       "" waits until no popup is open), at most "within" seconds (600)
//   {"do": "reachability", "network": "none" | "carrier" | "local"}   the device's network from now on
//   {"do": "pause", "paused": B}, {"do": "focus", "focused": B}    the application loses or regains them
//   {"do": "FORCE_END_GAME", "rank": R}      ends the match that plays (waiting for one, at most "within"
//                                            seconds, 600) through the debug panel's hook, player at rank R
//   {"do": "autoplay", "on": B}              matches play themselves (the default) or not
//   {"do": "taps", "file": F}                the next match (or the one playing) plays the taps file F
//                                            (relative to the script), with autoplay off while it does
//   {"do": "quit"}                           the application quits; the launch ends
//   {"do": "end"}                            the launch ends here, as when the process is stopped
//
// A launch whose script has run out ends as with "end".
struct SessionAction {
    enum class Kind {
        Tap,
        Type,
        Drag,
        Wait,
        Reachability,
        Pause,
        Focus,
        ForceEndGame,
        Autoplay,
        Taps,
        Quit,
        End
    };

    Kind kind = Kind::End;
    // The action's "do" text, as the trace names it.
    std::string name;
    double after = 0;
    double within = 60;
    std::string path;
    std::string text;
    engine::Vector2 delta{0, 0};
    double seconds = 0;
    // What a wait waits for: a screen or a popup id (an empty popup id: no popup open).
    std::optional<std::string> screen;
    std::optional<std::string> popup;
    engine::NetworkReachability network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    bool value = true;
    int32_t rank = 1;
    std::vector<TapAction> taps;
};

class SessionScript {
public:
    static constexpr std::size_t kMaxBytes = 16u << 20;

    // Throws PlayError naming the file and the action for anything it cannot use.
    static std::vector<SessionAction> Load(const std::filesystem::path& path);
    static std::vector<SessionAction> Parse(std::string_view text, const std::string& source,
                                            const std::filesystem::path& folder);
};

}  // namespace app
