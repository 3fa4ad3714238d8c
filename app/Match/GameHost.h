#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Match {
class CVPGameConfig;
}  // namespace Match
namespace MatchFlow {
class GameCoreScene;
class GameFlowController;
}  // namespace MatchFlow
namespace Rhythm {
class RhythmContext;
}  // namespace Rhythm
namespace Screens {
class MenuScene;
}  // namespace Screens

namespace app {

class MediaServer;

// What every host run of the game through its menus shares: the engine on a fixed clock with the persistent
// folder, the outside SDKs' stand-ins set from the data folder and writing their records there, the song
// media served on loopback, the services SDK with the game's adapters, the menu scene with the shared match
// flow and the gameplay scene registered, and a frame step that takes each network and outside-SDK answer on
// the frame after its request, so runs are deterministic. One host at a time: it owns the engine while it
// exists.
class GameHost {
public:
    struct Options {
        std::filesystem::path persistentDir;
        std::filesystem::path dataDir;
        int32_t seed = 0;
        int32_t fps = 60;
        // No network: the songs come from the download cache of an earlier run, or not at all.
        bool offline = false;
        // Nothing answers at the media server's address.
        bool serverDown = false;
        // Game seconds the media server holds each answer.
        double serverDelay = 0;
    };

    // The outro music of the gameplay scene (scene data the game does not ship): silence of this length.
    static constexpr float OutroSeconds = 3;

    explicit GameHost(const Options& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Where the song links point: the media server, or an address where nothing answers.
    const std::string& mediaUrl() const { return _mediaUrl; }
    const std::filesystem::path& liveContentPath() const { return _liveContent; }

    // The services SDK's object with the game's adapters; it starts with the next frames.
    void StartServicesSdk();
    // The menu scene in the current scene, its first screen not shown; onGameCoreBuilt runs each time the
    // gameplay scene has been built.
    void BuildMenus(std::function<void(MatchFlow::GameCoreScene&)> onGameCoreBuilt, bool installPopupClose);
    // The packaged assets the live content names (dance clips, stage models, camera presets); once the live
    // content is loaded.
    void PackageAssets();

    // One frame: the media server's clock, the frame, then the network's and the outside SDKs' answers to
    // what it asked.
    void Step();

    const std::shared_ptr<Match::CVPGameConfig>& config() const { return _config; }
    const std::shared_ptr<MatchFlow::GameFlowController>& flow() const { return _flow; }
    Screens::MenuScene& menus() const { return *_menus; }

    // Starts the debug panel's forced end of the match with the player at rank.
    static void ForceEndGame(int32_t rank);
    // The rhythm context of the match that plays now; null when none does.
    static Rhythm::RhythmContext* PlayingMatch();

private:
    std::filesystem::path _liveContent;
    std::unique_ptr<MediaServer> _media;
    std::string _mediaUrl;
    std::shared_ptr<Match::CVPGameConfig> _config;
    std::shared_ptr<MatchFlow::GameFlowController> _flow;
    std::unique_ptr<Screens::MenuScene> _menus;
};

}  // namespace app
