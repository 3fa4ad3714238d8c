#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Memory/PoolAllocator.h"
#include "platform/Serialization/JsonWriter.h"

namespace MatchFlow {
class GameCoreStage;
class RankingPositionManager;
}  // namespace MatchFlow

namespace app {

// What the stage of the gameplay scene did during a host run, read once per frame: each dancer's dance
// phase as it changes (with the clip it started), each move of a dancer between the ranking spots, and each
// show and hide of the runway with the LED pulse it set, and the stage camera in use over time. Times are
// game seconds since the trace started.
class StageTrace {
public:
    // Records pile up through a match, in chunks from the small-object pool: a run's frames take nothing
    // from the heap for them once an earlier match has handed its chunks back.
    template <typename T>
    using Records = std::deque<T, engine::PoolAllocator<T>>;

    struct PhaseChange {
        double time = 0;
        // "Idle", "Normal", "ShowTime", "Win" or "Lose".
        std::string phase;
        engine::PooledString clip;

        void ToJson(engine::JsonWriter& writer) const;
    };
    struct Dancer {
        // "player", "bot1" or "bot2".
        std::string dancer;
        Records<PhaseChange> phases;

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
        engine::PooledString state;
        float ledPulse = 0;

        void ToJson(engine::JsonWriter& writer) const;
    };
    // One stage camera in use by the director's switcher over a span of game time.
    struct LiveCamera {
        engine::PooledString id;
        double from = 0;
        double to = 0;

        void ToJson(engine::JsonWriter& writer) const;
    };

    explicit StageTrace(double startTime = 0);

    // Reads the stage; nothing without one.
    void Update(double gameTime, const MatchFlow::GameCoreStage* stage);

    const std::vector<Dancer>& dancers() const { return _dancers; }
    const Records<SpotMove>& spots() const { return _spots; }
    const Records<RunwayChange>& runway() const { return _runway; }
    const Records<LiveCamera>& camera() const { return _camera; }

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
    // The ranking positions and the version of their cache last read.
    std::pair<const MatchFlow::RankingPositionManager*, uint64_t> _spotsRead{nullptr, 0};
    Records<SpotMove> _spots;
    // The number of the runway animator's next state entry to read.
    uint64_t _runwayStatesRead = 0;
    Records<RunwayChange> _runway;
    Records<LiveCamera> _camera;
    // The id of the camera the last read found in use; empty for none.
    engine::PooledString _cameraInUse;
};

}  // namespace app
