#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "app/Match/HudTrace.h"
#include "app/Match/NavigationTrace.h"
#include "platform/Serialization/JsonTypes.h"

namespace app {

// The JSON-lines trace of one launch, each line an object with "time" (game seconds since the launch began,
// to the millisecond) and "kind":
//   "startup"    a start-up step's report: "step", "success"
//   "screen", "popup", "toast"  the menus as NavigationTrace sees them: "id"
//   "hud"        what the match's display showed: "widget", "text"
//   "analytics"  an event an outside SDK received: "service" ("analytics" or "attribution"), "event", "keys"
//   "ad"         a call the ad mediation received to show or hide an ad: "call", "detail"
//   "profile"    a profile value that changed: "path", "before", "after"
//   "action"     a script action as it runs: "index", "do" and its target, if any
//   "end"        the last line: "reason" ("script", "quit" or "end")
// The profile is compared on each frame that wrote another line and once at the end, so a change shows at
// the first such frame after it.
class SessionTrace {
public:
    explicit SessionTrace(double startTime);

    // Reads the frame's menus, display, outside SDKs and profile.
    void Update(double gameTime);
    void Startup(double gameTime, const std::string& step, bool success);
    void Action(double gameTime, std::size_t index, const std::string& name, const std::string& target);
    void End(double gameTime, const std::string& reason);

    // Every line so far, each ending in a newline.
    const std::string& text() const { return _text; }

private:
    void Write(double gameTime, engine::Json line);
    void ReadServices(double gameTime);
    void CompareProfile(double gameTime);

    double _startTime;
    NavigationTrace _navigation;
    HudTrace _hud;
    std::size_t _navigationRead = 0;
    std::size_t _hudRead = 0;
    std::size_t _analyticsRead = 0;
    std::size_t _attributionRead = 0;
    std::size_t _adsRead = 0;
    std::optional<engine::Json> _profile;
    bool _wrote = false;
    std::string _text;
};

}  // namespace app
