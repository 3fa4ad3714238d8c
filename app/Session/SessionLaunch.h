#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Session/SessionOptions.h"
#include "app/Session/SessionScript.h"

namespace MatchFlow {
class GameCoreScene;
}  // namespace MatchFlow
namespace Startup {
class GameInit;
class Initializer;
}  // namespace Startup

namespace app {

class GameHost;
class SessionTrace;
class TapPlayer;

// One launch of the game, headless on a fixed clock: the services SDK and the start-up pipeline from the
// loading screen to the first screen the player's progress calls for, then the script's actions, with
// matches playing themselves unless the script gives them taps. What the player saw and what the outside
// SDKs received make the trace; the persistent folder keeps the profile and the SDK's files, so a launch
// after it is the same player's next. One launch at a time: it owns the engine while it exists.
class SessionLaunch {
public:
    // Throws PlayError for a script that cannot be used, before anything runs.
    explicit SessionLaunch(SessionOptions options);
    ~SessionLaunch();
    SessionLaunch(const SessionLaunch&) = delete;
    SessionLaunch& operator=(const SessionLaunch&) = delete;

    // Runs the launch and gives its trace. Throws PlayError when a start-up step fails or never reports, or
    // when an action finds nothing to act on in time.
    std::string Run();

private:
    void Start();
    void OnStepReported(Startup::Initializer* step, bool success);
    void OnGameCoreBuilt(MatchFlow::GameCoreScene& scene);
    // One frame with the match driven and the trace read.
    void Step();
    // Steps frames for this many game seconds.
    void StepFor(double seconds);
    double now() const;
    // Steps frames until done() holds, at most seconds of game time; false when it did not.
    template <typename Done>
    bool StepUntil(double seconds, Done done);
    void AwaitStartup();
    // Runs one action after its wait; false once the launch ends with it.
    bool Perform(std::size_t index, const SessionAction& action);
    bool Act(std::size_t index, const SessionAction& action);
    [[noreturn]] void Fail(std::size_t index, const SessionAction& action, const std::string& why) const;

    SessionOptions _options;
    std::vector<SessionAction> _actions;
    std::unique_ptr<GameHost> _host;
    std::unique_ptr<SessionTrace> _trace;
    std::unique_ptr<TapPlayer> _tapPlayer;
    std::vector<TapAction> _pendingTaps;
    // The first start-up step that failed.
    std::optional<std::string> _failedStep;
    bool _autoplay = true;
};

}  // namespace app
