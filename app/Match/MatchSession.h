#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/Match/GameHost.h"
#include "app/Match/HudTrace.h"
#include "app/Match/MatchOptions.h"
#include "app/Match/MatchReport.h"
#include "app/Match/NavigationTrace.h"
#include "app/Play/StageTrace.h"
#include "app/Play/TapAction.h"
#include "platform/Async/Task.h"
#include "platform/Serialization/JsonTypes.h"

class ProfileObject;
namespace MatchFlow {
class GameCoreScene;
class GameParams;
}  // namespace MatchFlow
namespace app {

class EffectCounter;
class MatchEventCounter;
class TapPlayer;

// One match as the game plays it, headless on a fixed clock: the services SDK's start-up with the real
// adapters over the stand-ins of the outside SDKs, the menu scene, the song media served on loopback, the
// find-match screen, the downloads, "GameCore", the match and its outro to the result, then back home. The
// profile, the SDK's files and the download cache stay in the persistent folder, so a second run is the
// same player's next match. One session at a time: it owns the engine while it exists.
class MatchSession {
public:
    // Throws UsageError for options that name nothing usable.
    explicit MatchSession(MatchOptions options);
    ~MatchSession();
    MatchSession(const MatchSession&) = delete;
    MatchSession& operator=(const MatchSession&) = delete;

    MatchReport Run();

private:
    void StartServices();
    void StartMenus();
    std::shared_ptr<MatchFlow::GameParams> ChooseSong();
    // The first-time flow's next match for a new player, else the chosen song's matchmaking.
    engine::Task<void> StartMatch();
    // One frame: the media server's clock, the frame, the network's outcomes for it, the menus' trace.
    void Step();
    void OnGameCoreBuilt(MatchFlow::GameCoreScene& scene);
    void DriveMatch();
    bool Finished();
    MatchReport Report() const;

    MatchOptions _options;
    std::unique_ptr<GameHost> _host;
    std::shared_ptr<ProfileObject> _profile;
    engine::Json _profileBefore;
    std::unique_ptr<MatchEventCounter> _events;
    std::unique_ptr<EffectCounter> _effects;
    std::unique_ptr<TapPlayer> _tapPlayer;
    std::vector<TapAction> _taps;
    std::unique_ptr<NavigationTrace> _trace;
    std::unique_ptr<HudTrace> _hud;
    std::unique_ptr<StageTrace> _stage;
    std::optional<MatchReport> _ended;
    std::string _songId;
    std::string _outcome;
    std::vector<LocalResourceItem> _rewards;
    std::optional<PlayReport> _match;
    bool _forcedEnd = false;
    bool _leaving = false;
    // The result is read; its claim button is tapped once it takes input.
    bool _claiming = false;
    std::vector<Screens::GameResultPopup::PlayerResultData> _resultRows;
    int32_t _frames = 0;
};

}  // namespace app
