#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/Play/EffectCounter.h"
#include "app/Play/MatchEventCounter.h"
#include "app/Play/PlayOptions.h"
#include "app/Play/PlayReport.h"
#include "app/Play/StageTrace.h"
#include "app/Play/TapAction.h"
#include "platform/Audio/AudioClip.h"
#include "rhythm_engine/Rhythm/Core/SongDataContainer.h"

namespace Match {
class CVPMatchScene;
}
class ProfileObject;
namespace Rhythm {
class RhythmContext;
}

namespace app {

class PlayStage;
class TapPlayer;

// One headless match: the engine on a fixed clock, the match scene as the game builds it, the chart and its
// clip, and the player's input (autoplay or a taps script), stepped frame by frame until the match ends.
// One session at a time: it owns the engine from its construction to its destruction.
class PlaySession {
public:
    // The server time a host run starts at (2026-01-01 UTC), so that a fixed-clock run never reads the wall
    // clock, not even for a new profile's creation time.
    static constexpr uint64_t SessionServerTime = 1767225600;

    // Reads the inputs the options name; throws PlayError for one that cannot be used, before anything runs.
    explicit PlaySession(const PlayOptions& options);
    // The same with a chart already in memory (options.chart only names it).
    PlaySession(const PlayOptions& options, std::shared_ptr<Rhythm::SongDataContainer> chart);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Steps one frame; false once the match has ended (nothing more is stepped then). Throws PlayError when
    // the match runs far past its song without ending.
    bool Step();
    bool ended() const;
    int32_t frames() const { return _frames; }
    // Song seconds now.
    float songTime() const;
    const Rhythm::RhythmContext& context() const;
    PlayReport Report() const;

    // Plays the whole match and reports it.
    static PlayReport Play(const PlayOptions& options);

private:
    void StartEngine();
    void StartProfile();
    void BuildMatch();
    void StopEngine();
    // One frame of the loop, with the stage read after it.
    void StepFrame();
    // The counts of a finished match add up; a player or bot judged on fewer or more notes is named.
    static void WarnOfUnjudgedNotes(const PlayReport& report);

    PlayOptions _options;
    std::shared_ptr<Rhythm::SongDataContainer> _chart;
    std::shared_ptr<engine::AudioClip> _clip;
    bool _silentAudio = false;
    std::vector<TapAction> _taps;
    std::filesystem::path _persistentDir;
    std::shared_ptr<ProfileObject> _profile;
    std::unique_ptr<MatchEventCounter> _events;
    std::unique_ptr<Match::CVPMatchScene> _scene;
    std::unique_ptr<EffectCounter> _effects;
    std::unique_ptr<PlayStage> _stage;
    StageTrace _stageTrace;
    std::unique_ptr<TapPlayer> _tapPlayer;
    int32_t _frames = 0;
    int32_t _frameLimit = 0;
};

}  // namespace app
