#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Serialization/JsonWriter.h"

namespace MatchFlow {
class GameCoreStage;
}  // namespace MatchFlow

namespace app {

// What the stage of the gameplay scene did during a host run, read once per frame: each dancer's dance
// phase as it changes (with the clip it started), each move of a dancer between the ranking spots, and each
// show and hide of the runway with the LED pulse it set, and the stage camera in use over time. Times are
// game seconds since the trace started.
class StageTrace {
public:
    struct PhaseChange {
        double time = 0;
        // "Idle", "Normal", "ShowTime", "Win" or "Lose".
        std::string phase;
        std::string clip;

        void ToJson(engine::JsonWriter& writer) const;
    };
    struct Dancer {
        // "player", "bot1" or "bot2".
        std::string dancer;
        std::vector<PhaseChange> phases;

        void ToJson(engine::JsonWriter& writer) const;
    };
    struct SpotMove {
        double time = 0;
        std::string dancer;
        // Ranking spots, 0 for first place; -1 before the dancer's first placement.
        int32_t from = -1;
        int32_t to = -1;

        void ToJson(engine::JsonWriter& writer) const;
    };
    struct RunwayChange {
        double time = 0;
        // "Show" or "Hide".
        std::string state;
        float ledPulse = 0;

        void ToJson(engine::JsonWriter& writer) const;
    };
    // One stage camera in use by the director's switcher over a span of game time.
    struct LiveCamera {
        std::string id;
        double from = 0;
        double to = 0;

        void ToJson(engine::JsonWriter& writer) const;
    };

    explicit StageTrace(double startTime = 0);

    // Reads the stage; nothing without one.
    void Update(double gameTime, const MatchFlow::GameCoreStage* stage);

    const std::vector<Dancer>& dancers() const { return _dancers; }
    const std::vector<SpotMove>& spots() const { return _spots; }
    const std::vector<RunwayChange>& runway() const { return _runway; }
    const std::vector<LiveCamera>& camera() const { return _camera; }

    void ToJson(engine::JsonWriter& writer) const;

private:
    void ReadDancers(double time, const MatchFlow::GameCoreStage& stage);
    void ReadSpots(double time, const MatchFlow::GameCoreStage& stage);
    void ReadRunway(double time, const MatchFlow::GameCoreStage& stage);
    void ReadCamera(double time, const MatchFlow::GameCoreStage& stage);

    double _startTime;
    std::vector<Dancer> _dancers;
    std::vector<int32_t> _lastPhases;
    std::map<std::string, int32_t> _lastSpots;
    std::vector<SpotMove> _spots;
    // Runway states read so far from its animator's log.
    size_t _runwayStatesRead = 0;
    std::vector<RunwayChange> _runway;
    std::vector<LiveCamera> _camera;
    // The id of the camera the last read found in use; empty for none.
    std::string _cameraInUse;
};

}  // namespace app
